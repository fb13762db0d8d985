/*
 * Checks the image helpers that read and write sprite, placement, size and tint as one data record
 * or one by one. Placement goes through the image's own rectangle, so the fixture puts the image
 * under a parent that can be turned or exchanged.
 */
#include "generic/ImageExtensions.h"

#include <gtest/gtest.h>

#include "platform/Sprite.h"
#include "support/TestWorld.h"

using Brisolen::FloatArray;
using Brisolen::ImageData;
using Brisolen::ImageExtensions;
using Platform::Color;
using Platform::Image;
using Platform::Vector2;
using Testing::TestWorld;

namespace {

// The parent sits at the canvas centre, so the image's local position is also its offset from
// there until a test changes the parent.
struct ImageFixture : ::testing::Test {
    TestWorld t;
    Platform::SceneObject* canvas = t.MakeCanvas();
    Platform::SceneObject* parent = t.MakeObject("parent", canvas, {0, 0}, {10, 10});
    Platform::SceneObject* obj = t.MakeObject("img", parent, {0, 0}, {10, 10});
    Image* image = obj->AddComponent<Image>();
    Platform::Sprite sprite;
    void SetUp() override {
        sprite.name = "cup";
        sprite.size = {200, 50};
    }
};

}  // namespace

TEST_F(ImageFixture, ImageDataRoundTrip) {
    parent->GetRect()->SetRotation({0, 0, 10});
    ImageExtensions::SetImageData(image, &sprite, ImageData("ignored", {3, 4}, {30.125f, 40}, 80.5f));
    EXPECT_EQ(image->GetSprite(), &sprite);
    // The data asks for 80.5 in the world and the parent already gives 10, so 70.5 is left for the
    // image itself.
    EXPECT_NEAR(obj->GetRect()->Rotation().z, 70.5f, 1e-4f);  // a world rotation

    const ImageData d = ImageExtensions::ImageData(image);
    // The name comes from the sprite that was set, not from the "ignored" in the data.
    EXPECT_EQ(d.m_spriteName, "cup");
    EXPECT_EQ(d.m_pos, (Vector2{3, 4}));
    EXPECT_FLOAT_EQ(d.m_size.x, 30.12f);  // rounded, halves to even
    EXPECT_FLOAT_EQ(d.m_size.y, 40.f);
    EXPECT_FLOAT_EQ(d.m_rotation, 80.f);  // 80.5 rounds to the even 80

    const ImageData renamed("plate", d);
    EXPECT_EQ(renamed.m_spriteName, "plate");
    EXPECT_EQ(renamed.m_pos, d.m_pos);

    // An image without a sprite gives an empty name, so callers need no check of their own.
    image->SetSprite(nullptr);
    EXPECT_EQ(ImageExtensions::SpriteName(image), "");
}

TEST_F(ImageFixture, SizesFromTheSprite) {
    image->SetSprite(&sprite);
    // The sprite's 200 x 50 is halved to fit 100, whatever size the rectangle had before.
    ImageExtensions::SetMaxSize(image, 100);
    EXPECT_EQ(obj->GetRect()->RectSize(), (Vector2{100, 25}));
    // Again 100 x 25, because half is taken from the sprite's own size; halving the current
    // rectangle would give 50 x 12.5.
    ImageExtensions::SetHalfNativeSize(image);
    EXPECT_EQ(obj->GetRect()->RectSize(), (Vector2{100, 25}));
}

TEST_F(ImageFixture, TintEdits) {
    image->SetColor({0.1f, 0.2f, 0.3f, 0.4f});
    // A short array changes only the channels it has: blue and alpha keep 0.3 and 0.4, and an
    // empty array changes nothing.
    ImageExtensions::SetColor(image, FloatArray{1.f, 0.5f});  // r and g only
    EXPECT_EQ(image->GetColor(), (Color{1.f, 0.5f, 0.3f, 0.4f}));
    ImageExtensions::SetColor(image, FloatArray{});
    EXPECT_EQ(image->GetColor(), (Color{1.f, 0.5f, 0.3f, 0.4f}));
    ImageExtensions::SetAlpha(image, 0.9f);
    EXPECT_FLOAT_EQ(ImageExtensions::Alpha(image), 0.9f);
    EXPECT_FLOAT_EQ(image->GetColor().r, 1.f);
    ImageExtensions::SetColor(image, Color{0, 0, 0, 1});
    EXPECT_EQ(image->GetColor(), (Color{0, 0, 0, 1}));
}

TEST_F(ImageFixture, ReparentKeepsTheWorldPlacement) {
    Platform::SceneObject* other = t.MakeObject("other", canvas, {100, 50}, {10, 10});
    ImageExtensions::SetPos(image, {7, 8});
    const Vector2 world = obj->GetRect()->WorldPosition();
    ImageExtensions::SetParent(image, other->GetRect());
    EXPECT_EQ(obj->Parent(), other);
    EXPECT_NEAR(obj->GetRect()->WorldPosition().x, world.x, 1e-3f);
    // The new parent is 100 further right, so the local x becomes 7 - 100 = -93 to keep the image
    // in place.
    EXPECT_NEAR(obj->GetRect()->AnchoredPosition().x, -93.f, 1e-3f);
}
