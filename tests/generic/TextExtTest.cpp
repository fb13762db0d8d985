/*
 * Edits the tint of a text component through the helpers and reads it back, checking that a change
 * to some components leaves the others as they were.
 */
#include "generic/TextExt.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"

using Brisolen::FloatArray;
using Brisolen::TextExt;
using Platform::Color;

TEST(TextExt, TintEditsLeaveTheOtherComponents) {
    Testing::TestWorld t;
    auto* text = t.MakeObject("label", t.MakeCanvas())->AddComponent<Platform::Text>();
    // Four different values make a mixed-up component visible.
    text->SetColor({0.1f, 0.2f, 0.3f, 0.4f});
    TextExt::SetColor(text, FloatArray{0.9f, 0.8f, 0.7f, 0.6f});
    EXPECT_EQ(text->GetColor(), (Color{0.9f, 0.8f, 0.7f, 0.6f}));
    // An array of three sets only red, green and blue, so the alpha of 0.6 remains.
    TextExt::SetColor(text, FloatArray{0.f, 0.f, 0.f});
    EXPECT_EQ(text->GetColor(), (Color{0.f, 0.f, 0.f, 0.6f}));
    TextExt::SetAlpha(text, 0.25f);
    EXPECT_FLOAT_EQ(TextExt::Alpha(text), 0.25f);
    EXPECT_FLOAT_EQ(text->GetColor().g, 0.f);
}
