#include "platform/sdl/SdlRenderer.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Canvas.h"
#include "platform/Graphic.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "platform/sdl/FontChain.h"
#include "platform/sdl/SpriteTextures.h"
#include "platform/sdl/TextRenderer.h"
#include "support/TestWorld.h"

using namespace Platform;
using Testing::TestWorld;

namespace {

constexpr int kW = 320, kH = 240;

struct RendererFixture : ::testing::Test {
    TestWorld t{{.screenWidth = kW, .screenHeight = kH}};
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::CreateHeadless(kW, kH);
    // A canvas of scale 1: canvas units are screen pixels, (0, 0) is the screen centre.
    SceneObject* canvas = t.MakeCanvas({static_cast<float>(kW), static_cast<float>(kH)});
    DecodedImage shot;

    void SetUp() override {
        ASSERT_TRUE(renderer);
        renderer->clearColor = {0.f, 0.f, 0.f, 1.f};
    }
    Image* Box(SceneObject* parent, Vector2 pos, Vector2 size, Color color) {
        SceneObject* o = t.MakeObject("Box", parent, pos, size);
        auto* img = o->AddComponent<Image>();
        img->color = color;
        return img;
    }
    void Capture() { ASSERT_TRUE(renderer->Capture(t.World(), shot)); }
    // The pixel at a screen point (y up).
    Color32 At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(kH - 1 - y) * kW + static_cast<std::size_t>(x)) * 4;
        return {shot.rgba[i], shot.rgba[i + 1], shot.rgba[i + 2], shot.rgba[i + 3]};
    }
    // Canvas point (origin at the screen centre) to the screen pixel under it.
    Color32 AtCanvas(float x, float y) const { return At(static_cast<int>(kW / 2 + x), static_cast<int>(kH / 2 + y)); }
    // Pixels in a screen box that differ from the background.
    int Inked(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (At(x, y).r > 40 || At(x, y).g > 40 || At(x, y).b > 40) ++n;
        return n;
    }
    std::string WriteSvg(const std::string& name, const std::string& body, int w, int h) {
        std::ostringstream svg;
        svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h << "\" viewBox=\"0 0 "
            << w << " " << h << "\">" << body << "</svg>";
        t.WriteContent("sprites/" + name + ".svg", svg.str());
        return "sprites/" + name;
    }
};

constexpr Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

TEST_F(RendererFixture, PlainRectanglesDrawWithTintInTheirRectangleWithYUp) {
    Box(canvas, {-100, 60}, {40, 20}, {1, 0, 0, 1});  // upper left of the centre
    Capture();
    EXPECT_EQ(AtCanvas(-100, 60), kRed);
    EXPECT_EQ(AtCanvas(-119, 51), kRed);
    EXPECT_EQ(AtCanvas(-100, 72), kBlack);
    EXPECT_EQ(AtCanvas(-100, -60), kBlack);  // not mirrored to the lower half
}

TEST_F(RendererFixture, OpaqueDrawsCoverAndTranslucentOnesStillBlend) {
    // Opaque colours and opaque untinted sprites are copied without blending; whatever is
    // drawn after them, with the same sprite or the same draw colour, must still blend.
    DecodedImage green{4, 4, {}};
    for (int i = 0; i < 16; ++i) green.rgba.insert(green.rgba.end(), {0, 200, 0, 255});
    t.WriteContent("sprites/green.png", EncodePng(green));
    Sprite* sprite = t.World().GetResources().LoadSprite("sprites/green");
    ASSERT_NE(sprite, nullptr);
    Box(canvas, {0, 0}, {300, 200}, {0, 0, 1, 1});                     // opaque blue backdrop
    Box(canvas, {-100, 0}, {40, 40}, {1, 0, 0, 1});                    // opaque red
    Box(canvas, {-50, 0}, {40, 40}, {1, 0, 0, 0.5f});                  // half red
    Box(canvas, {0, 0}, {40, 40}, {1, 1, 1, 1})->sprite = sprite;      // opaque sprite, untinted
    Box(canvas, {50, 0}, {40, 40}, {1, 1, 1, 0.5f})->sprite = sprite;  // the same sprite faded
    SceneObject* group = t.MakeObject("Faded", canvas, {100, 0}, {40, 40});
    group->AddComponent<OpacityGroup>()->alpha = 0.5f;
    Box(group, {0, 0}, {40, 40}, {1, 0, 0, 1});         // opaque red under a half group
    for (int frame = 0; frame < 3; ++frame) Capture();  // with renditions made too
    EXPECT_EQ(AtCanvas(-100, 0), kRed);
    EXPECT_EQ(AtCanvas(0, 0), (Color32{0, 200, 0, 255}));
    for (const float x : {-50.f, 100.f}) {
        const Color32 half = AtCanvas(x, 0);
        EXPECT_NEAR(half.r, 128, 2) << x;
        EXPECT_NEAR(half.b, 127, 2) << x;
    }
    const Color32 faded = AtCanvas(50, 0);
    EXPECT_NEAR(faded.g, 100, 2);
    EXPECT_NEAR(faded.b, 127, 2);
}

TEST_F(RendererFixture, RotationAndScaleTurnAboutThePivot) {
    // A 100 x 10 bar pivoted at its left end, turned 90 degrees counter-clockwise: it points up.
    Image* bar = Box(canvas, {0, 0}, {100, 10}, {0, 0, 1, 1});
    bar->GetRect()->SetPivot({0.f, 0.5f});
    bar->GetRect()->SetRotation({0, 0, 90});
    Capture();
    EXPECT_EQ(AtCanvas(0, 90), kBlue);
    EXPECT_EQ(AtCanvas(50, 0), kBlack);
    EXPECT_EQ(AtCanvas(0, -20), kBlack);

    // Scaled by 1.5 about the same pivot: longer, still from the pivot.
    bar->GetRect()->SetRotation({0, 0, 0});
    bar->GetRect()->SetScale({1.5f, 1.5f, 1});
    Capture();
    EXPECT_EQ(AtCanvas(140, 0), kBlue);
    EXPECT_EQ(AtCanvas(155, 0), kBlack);
    EXPECT_EQ(AtCanvas(-10, 0), kBlack);
}

TEST_F(RendererFixture, CanvasesDrawByDrawOrderNotSceneOrder) {
    SceneObject* top = t.MakeCanvas({static_cast<float>(kW), static_cast<float>(kH)}, 5);
    canvas->GetComponent<Canvas>()->drawOrder = 10;  // made first, drawn last
    Box(canvas, {0, 0}, {50, 50}, {1, 0, 0, 1});
    Box(top, {0, 0}, {50, 50}, {0, 0, 1, 1});
    Capture();
    EXPECT_EQ(AtCanvas(0, 0), kRed);
}

TEST_F(RendererFixture, OpacityGroupsMultiplyAndMasksClipTheirChildren) {
    SceneObject* group = t.MakeObject("Group", canvas, {-80, 0}, {60, 60});
    group->AddComponent<OpacityGroup>()->alpha = 0.5f;
    SceneObject* inner = t.MakeObject("Inner", group, {0, 0}, {60, 60});
    inner->AddComponent<OpacityGroup>()->alpha = 0.5f;
    Box(inner, {0, 0}, {60, 60}, {1, 1, 1, 1});

    SceneObject* mask = t.MakeObject("Mask", canvas, {80, 0}, {40, 40});
    mask->AddComponent<RectMask>();
    Box(mask, {0, 0}, {120, 120}, {1, 0, 0, 1});
    Capture();
    const Color32 quarter = AtCanvas(-80, 0);
    EXPECT_NEAR(quarter.r, 64, 2);
    EXPECT_EQ(AtCanvas(80, 0), kRed);
    EXPECT_EQ(AtCanvas(80, 18), kRed);
    EXPECT_EQ(AtCanvas(80, 25), kBlack);  // inside the child, outside the mask
    EXPECT_EQ(AtCanvas(105, 0), kBlack);
}

TEST_F(RendererFixture, SvgSpritesAreRasterisedAtTheirDrawnSizeAndStaySharp) {
    // 10 x 10: left half red, right half blue; drawn 20 times larger by the canvas scale.
    const std::string path = WriteSvg("halves",
                                      "<rect x=\"0\" y=\"0\" width=\"5\" height=\"10\" fill=\"#ff0000\"/>"
                                      "<rect x=\"5\" y=\"0\" width=\"5\" height=\"10\" fill=\"#0000ff\"/>",
                                      10, 10);
    canvas->GetComponent<CanvasScaler>()->referenceResolution = {kW / 20.f, kH / 20.f};
    Sprite* sprite = t.World().GetResources().LoadSprite(path);
    ASSERT_NE(sprite, nullptr);
    Image* img = Box(canvas, {0, 0}, {10, 10}, {1, 1, 1, 1});
    img->sprite = sprite;
    Capture();
    // A 200-pixel image; a raster of its natural 10 pixels scaled up would blur across the middle.
    EXPECT_EQ(At(kW / 2 - 2, kH / 2), kRed);
    EXPECT_EQ(At(kW / 2 + 1, kH / 2), kBlue);
    EXPECT_EQ(At(kW / 2 - 95, kH / 2 + 95), kRed);

    // Drawing the same size again reuses the texture.
    const long long rasters = renderer->Sprites().Rasterisations();
    Capture();
    EXPECT_EQ(renderer->Sprites().Rasterisations(), rasters);
}

TEST_F(RendererFixture, ASpriteShownAtMoreSizesThanAreKeptStopsRasterising) {
    const std::string path = WriteSvg("dot", "<circle cx=\"5\" cy=\"5\" r=\"5\" fill=\"#ff0000\"/>", 10, 10);
    Sprite* sprite = t.World().GetResources().LoadSprite(path);
    ASSERT_NE(sprite, nullptr);
    const int sizes = static_cast<int>(SpriteTextures::kSizesPerSprite) + 3;
    for (int i = 0; i < sizes; ++i) {
        const auto f = static_cast<float>(i);
        Box(canvas, {-300.f + 40.f * f, 0}, {10.f + f, 10.f + f}, {1, 1, 1, 1})->sprite = sprite;
    }
    for (int frame = 0; frame < 4; ++frame) Capture();
    const long long rasters = renderer->Sprites().Rasterisations();
    EXPECT_LE(rasters, static_cast<long long>(SpriteTextures::kSizesPerSprite));
    Capture();
    Capture();
    EXPECT_EQ(renderer->Sprites().Rasterisations(), rasters);
    EXPECT_EQ(renderer->LastDrawCount(), sizes);  // the rest drawn scaled, none dropped
}

// The same sprite drawn tiny and then large in a frame whose rasterisations are used up (a
// room coming back after the screen changed size): the large one must still show the picture,
// not the tiny raster stretched into a blur.
TEST_F(RendererFixture, ALargeDrawIsNotStandedInForByATinyRaster) {
    const std::string path = WriteSvg("halves",
                                      "<rect x=\"0\" y=\"0\" width=\"5\" height=\"10\" fill=\"#ff0000\"/>"
                                      "<rect x=\"5\" y=\"0\" width=\"5\" height=\"10\" fill=\"#0000ff\"/>",
                                      10, 10);
    Sprite* sprite = t.World().GetResources().LoadSprite(path);
    ASSERT_NE(sprite, nullptr);
    Box(canvas, {-150, 110}, {4, 4}, {1, 1, 1, 1})->sprite = sprite;
    for (int i = 0; i < SpriteTextures::kRasterisationsPerFrame; ++i) {
        const std::string other =
            WriteSvg("dot" + std::to_string(i), "<circle cx=\"5\" cy=\"5\" r=\"5\" fill=\"#00ff00\"/>", 10, 10);
        Box(canvas, {-140.f + 10.f * static_cast<float>(i), 110}, {6, 6}, {1, 1, 1, 1})->sprite =
            t.World().GetResources().LoadSprite(other);
    }
    Box(canvas, {0, 0}, {100, 100}, {1, 1, 1, 1})->sprite = sprite;
    Capture();
    EXPECT_EQ(AtCanvas(-3, 0), kRed);
    EXPECT_EQ(AtCanvas(2, 0), kBlue);
    EXPECT_EQ(AtCanvas(-45, 45), kRed);
}

TEST_F(RendererFixture, PngSpritesAreTintedAndMissingFilesDrawNothing) {
    DecodedImage white{4, 4, std::vector<std::uint8_t>(64, 255)};
    const std::string png = EncodePng(white);
    ASSERT_FALSE(png.empty());
    t.WriteContent("sprites/white.png", png);
    Image* img = Box(canvas, {0, 0}, {40, 40}, {0, 0, 1, 1});
    img->sprite = t.World().GetResources().LoadSprite("sprites/white");
    ASSERT_NE(img->sprite, nullptr);

    auto broken = std::make_unique<Sprite>();
    broken->filePath = t.ContentRoot() + "/sprites/gone.png";
    Image* other = Box(canvas, {100, 0}, {40, 40}, {1, 1, 1, 1});
    other->sprite = t.World().GetResources().AddSprite(std::move(broken));
    Capture();
    Capture();
    EXPECT_EQ(AtCanvas(0, 0), kBlue);
    EXPECT_EQ(AtCanvas(100, 0), kBlack);
    EXPECT_EQ(t.Log().Count("sprite could not be read"), 1u);
}

TEST_F(RendererFixture, TextFollowsItsAlignmentAndReusesRenderedLines) {
    SceneObject* o = t.MakeObject("Label", canvas, {0, 0}, {300, 200});
    auto* text = o->AddComponent<Text>();
    text->text = "Hello";
    text->fontSize = 30;
    text->alignment = TextAlignment::UpperLeft;
    Capture();
    // Screen box of the element: x 10..310, y 20..220.
    EXPECT_GT(Inked(10, 170, 110, 220), 50);
    EXPECT_EQ(Inked(160, 20, 310, 120), 0);
    const std::size_t lines = renderer->Texts().CachedLines();

    text->alignment = TextAlignment::LowerRight;
    Capture();
    EXPECT_EQ(Inked(10, 120, 160, 220), 0);
    EXPECT_GT(Inked(210, 20, 310, 70), 50);
    EXPECT_EQ(renderer->Texts().CachedLines(), lines);  // same line, same size: one texture
}

TEST_F(RendererFixture, LongTextWrapsAtSpacesToItsWidth) {
    SceneObject* o = t.MakeObject("Label", canvas, {0, 0}, {120, 200});
    auto* text = o->AddComponent<Text>();
    text->text = "one two three four";
    text->fontSize = 20;
    text->alignment = TextAlignment::UpperLeft;
    Capture();
    // Element box: x 100..220; nothing spills past its right edge, and several lines are used.
    EXPECT_EQ(Inked(222, 20, 320, 220), 0);
    EXPECT_GT(Inked(100, 176, 220, 196), 0);  // the second line
}

TEST_F(RendererFixture, SoftwareRenditionsDrawTheSamePicture) {
    // Tinted, scaled, rotated, faded, part off-screen and masked sprites, plain rectangles and
    // text, drawn with ready-made renditions and the ordinary way.
    ASSERT_NE(renderer->Copies(), nullptr);
    renderer->clearColor = {0.3f, 0.5f, 0.2f, 1.f};
    const std::string dot = WriteSvg("dot",
                                     "<circle cx=\"8\" cy=\"8\" r=\"7\" fill=\"#f0c040\" fill-opacity=\"0.8\"/>"
                                     "<rect x=\"2\" y=\"7\" width=\"12\" height=\"2\" fill=\"#2040ff\"/>",
                                     16, 16);
    DecodedImage checker{4, 4, {}};
    for (int i = 0; i < 16; ++i) {
        const std::uint8_t v = (i + i / 4) % 2 ? 255 : 40;
        checker.rgba.insert(checker.rgba.end(),
                            {v, static_cast<std::uint8_t>(255 - v), 128, static_cast<std::uint8_t>(i * 16 + 15)});
    }
    t.WriteContent("sprites/checker.png", EncodePng(checker));
    Sprite* sprites[] = {t.World().GetResources().LoadSprite(dot),
                         t.World().GetResources().LoadSprite("sprites/checker")};
    ASSERT_NE(sprites[0], nullptr);
    ASSERT_NE(sprites[1], nullptr);
    SceneObject* mask = t.MakeObject("Mask", canvas, {100, -70}, {70, 50});
    mask->AddComponent<RectMask>();
    for (int i = 0; i < 48; ++i) {
        const float size = 12.f + static_cast<float>((i * 7) % 40) + static_cast<float>(i % 3) * 0.4f;
        SceneObject* parent = i % 11 == 5 ? mask : canvas;
        Image* img = Box(parent,
                         {static_cast<float>((i * 37) % 360) - 180.f + 0.3f * static_cast<float>(i % 4),
                          static_cast<float>((i * 23) % 260) - 130.f},
                         {size, size * (i % 5 == 0 ? 1.5f : 1.f)}, {1, 1, 1, 1});
        if (i % 7 != 6) img->sprite = sprites[i % 2];
        if (i % 3 == 0) img->color = {1.f, 0.7f, 0.3f, i % 2 ? 0.6f : 1.f};
        if (i % 4 == 1) img->GetRect()->SetRotation({0, 0, static_cast<float>(i * 29 % 360)});
    }
    SceneObject* label = t.MakeObject("Label", canvas, {0, 0}, {300, 60});
    auto* text = label->AddComponent<Text>();
    text->text = "Tinted words";
    text->fontSize = 24;
    text->color = {0.9f, 0.2f, 0.4f, 0.8f};

    for (int frame = 0; frame < 3; ++frame) Capture();  // a rendition is made when it is asked for again
    EXPECT_GT(renderer->Copies()->Bytes(), renderer->Copies()->Count() * SoftwareCopies::kNoteBytes);  // some made
    const DecodedImage ready = shot;
    renderer->UseSoftwareCopies(false);
    Capture();
    ASSERT_EQ(ready.rgba.size(), shot.rgba.size());
    int worst = 0;
    for (std::size_t i = 0; i < shot.rgba.size(); ++i)
        worst = std::max(worst, std::abs(static_cast<int>(ready.rgba[i]) - static_cast<int>(shot.rgba[i])));
    // SDL's fast blender rounds a unit or so differently from its modulating one; a pixel's
    // shift or a wrong tint would differ by far more.
    EXPECT_LE(worst, 3);
}

TEST_F(RendererFixture, RenditionsAreMadeAFewAFrame) {
    // 60 differently tinted copies of one sprite: each needs a rendition of its own. They
    // are made at most kMadePerFrame a frame, from the second frame on, until all are there.
    const std::string dot = WriteSvg("dot", "<circle cx=\"8\" cy=\"8\" r=\"7\" fill=\"#f0c040\"/>", 16, 16);
    Sprite* sprite = t.World().GetResources().LoadSprite(dot);
    ASSERT_NE(sprite, nullptr);
    constexpr int kCount = 60;
    for (int i = 0; i < kCount; ++i)
        Box(canvas, {static_cast<float>(i % 10) * 30.f - 140.f, static_cast<float>(i / 10) * 30.f - 80.f}, {16, 16},
            {1.f, static_cast<float>(i) / kCount, 0.5f, 1.f})
            ->sprite = sprite;
    const SoftwareCopies& copies = *renderer->Copies();
    std::size_t before = 0;
    for (int frame = 1; frame <= 6; ++frame) {
        Capture();
        EXPECT_LE(copies.MadeCount() - before, static_cast<std::size_t>(SoftwareCopies::kMadePerFrame)) << frame;
        if (frame == 1) { EXPECT_EQ(copies.MadeCount(), 0u); }
        before = copies.MadeCount();
    }
    EXPECT_EQ(copies.MadeCount(), static_cast<std::size_t>(kCount));
}

TEST_F(RendererFixture, TurnedRenditionsArePixelForPixelTheSame) {
    // Untinted sprites turned, mirrored and pivoted off-centre, some drawn a pixel narrower
    // than their raster (the turn's scale is a hair under 1): a turned rendition must draw
    // exactly what the renderer's own turn draws.
    renderer->clearColor = {0.3f, 0.5f, 0.2f, 1.f};
    const std::string leaf =
        WriteSvg("leaf",
                 "<ellipse cx=\"10\" cy=\"6\" rx=\"9\" ry=\"5\" fill=\"#30a050\" fill-opacity=\"0.7\"/>"
                 "<rect x=\"9\" y=\"1\" width=\"2\" height=\"11\" fill=\"#803010\"/>",
                 20, 12);
    Sprite* sprite = t.World().GetResources().LoadSprite(leaf);
    ASSERT_NE(sprite, nullptr);
    const float angles[] = {17.f, 45.f, 90.f, 133.5f, 200.f, -71.f};
    for (int i = 0; i < 12; ++i) {
        const auto step = static_cast<float>(i % 3);
        Image* img = Box(canvas, {-130.f + 24.f * static_cast<float>(i), static_cast<float>((i * 41) % 160) - 80.f},
                         {20.f + 7.f * step, 12.f + 4.f * step}, {1, 1, 1, 1});
        img->sprite = sprite;
        img->GetRect()->SetRotation({0, 0, angles[i % 6]});
        if (i % 4 == 3) img->GetRect()->SetScale({1.f, -1.f, 1.f});
        if (i % 5 == 2) img->GetRect()->SetPivot({0.2f, 0.9f});
    }
    for (int frame = 0; frame < 3; ++frame) Capture();  // a rendition is made when it is asked for again
    EXPECT_GE(renderer->Copies()->TurnedCount(), 8u);
    const DecodedImage ready = shot;
    renderer->UseSoftwareCopies(false);
    Capture();
    ASSERT_EQ(ready.rgba.size(), shot.rgba.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < shot.rgba.size(); ++i) differing += ready.rgba[i] != shot.rgba[i];
    EXPECT_EQ(differing, 0u);
}

TEST(FontChainTest, MissingGlyphsFallBackPerCharacterToTheNextFont) {
    const auto& files = FontChain::DefaultFiles();
    FontChain chain(files), latinOnly({files.front()}), cjkOnly({files.back()});
    ASSERT_TRUE(chain.Ok());
    ASSERT_TRUE(cjkOnly.Ok());
    auto pixels = [](FontChain& c, const char* s) {
        FontChain::Line l = c.Render(s, 24);
        std::vector<std::uint32_t> out;
        if (!l.surface) return out;
        SDL_LockSurface(l.surface);
        for (int y = 0; y < l.surface->h; ++y) {
            auto* row =
                reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(l.surface->pixels) + y * l.surface->pitch);
            out.insert(out.end(), row, row + l.surface->w);
        }
        out.push_back(static_cast<std::uint32_t>(l.surface->w));
        SDL_FreeSurface(l.surface);
        return out;
    };
    // Chinese comes from the fallback font, not as the main font's missing-glyph boxes.
    EXPECT_EQ(pixels(chain, "你好").back(), pixels(cjkOnly, "你好").back());
    EXPECT_NE(pixels(chain, "你好"), pixels(latinOnly, "你好"));
    // Latin and Cyrillic stay with the main font.
    EXPECT_EQ(chain.Measure("Привет abc", 24), latinOnly.Measure("Привет abc", 24));
    // A mixed line is as wide as its parts.
    EXPECT_EQ(chain.Measure("abc你好", 24), latinOnly.Measure("abc", 24) + cjkOnly.Measure("你好", 24));
}

TEST_F(RendererFixture, ScreenshotsAreWrittenAsPng) {
    Box(canvas, {0, 0}, {50, 50}, {0, 0, 1, 1});
    const std::string file = t.DataDir() + "/shot.png";
    ASSERT_TRUE(renderer->SavePng(t.World(), file));
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    DecodedImage back;
    ASSERT_TRUE(DecodeImage(bytes.str(), back));
    EXPECT_EQ(back.width, kW);
    EXPECT_EQ(back.height, kH);
    const std::size_t centre = (static_cast<std::size_t>(kH / 2) * kW + kW / 2) * 4;
    EXPECT_EQ(back.rgba[centre + 2], 255);
    EXPECT_FALSE(renderer->SavePng(t.World(), t.DataDir() + "/no/such/folder/shot.png"));
}

TEST_F(RendererFixture, AScreenshotAfterAStepShowsThatStepsFrame) {
    // The frame the step drew is written as it is; the next step's frame replaces it.
    t.World().SetRenderer(renderer.get());
    Image* box = Box(canvas, {0, 0}, {50, 50}, {0, 0, 1, 1});
    const std::string file = t.DataDir() + "/shot.png";
    auto centre = [&] {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        DecodedImage back;
        EXPECT_TRUE(DecodeImage(bytes.str(), back));
        shot = back;
        return AtCanvas(0, 0);
    };
    t.Step();
    ASSERT_TRUE(renderer->SavePng(t.World(), file));
    EXPECT_EQ(centre(), kBlue);
    box->color = {1, 0, 0, 1};
    t.Step();
    ASSERT_TRUE(renderer->SavePng(t.World(), file));
    EXPECT_EQ(centre(), kRed);
    t.World().SetRenderer(nullptr);
}

TEST_F(RendererFixture, TheWorldDrawsThroughItsRendererEveryFrame) {
    t.World().SetRenderer(renderer.get());
    Box(canvas, {0, 0}, {50, 50}, {0, 0, 1, 1});
    t.Step();
    EXPECT_EQ(renderer->LastDrawCount(), 1);
    t.World().SetRenderer(nullptr);
}

}  // namespace

// Past the byte budget the sizes drawn longest ago go (the rooms left), never one drawn in
// this frame; a dropped sprite is made again from its file when drawn. The
// texture's pixels are handed out once, already in the screen's format.
TEST_F(RendererFixture, SpriteTexturesPastTheirBudgetDropTheLeastRecentlyDrawn) {
    const std::string path =
        WriteSvg("square", "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"#ff0000\"/>", 10, 10);
    Sprite* kept = t.World().GetResources().LoadSprite(path);
    ASSERT_NE(kept, nullptr);
    Sprite left = *kept, gone = *kept;  // other sprites of the same file
    left.backendData.reset();
    gone.backendData.reset();
    // Each size of 20 x 20 pixels is 1,600 bytes: two fit.
    SpriteTextures sprites(renderer->Sdl(), true, SDL_PIXELFORMAT_ARGB8888, 3400);
    SourcePixels pixels;
    ASSERT_NE(sprites.Get(gone, 20, 20, &pixels), nullptr);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels.surface->format->format, static_cast<std::uint32_t>(SDL_PIXELFORMAT_ARGB8888));
    sprites.EndFrame();
    sprites.EndFrame();
    sprites.Get(left, 20, 20);
    sprites.EndFrame();
    sprites.Get(left, 20, 20);
    sprites.Get(*kept, 20, 20);
    sprites.EndFrame();  // three sizes: the one drawn longest ago goes
    EXPECT_EQ(sprites.TextureBytes(), 3200u);
    EXPECT_EQ(sprites.Evictions(), 1);
    const long long rasters = sprites.Rasterisations();
    sprites.Get(left, 20, 20);
    sprites.Get(*kept, 20, 20);
    EXPECT_EQ(sprites.Rasterisations(), rasters);   // both still there
    ASSERT_NE(sprites.Get(gone, 20, 20), nullptr);  // made again
    EXPECT_EQ(sprites.Rasterisations(), rasters + 1);
    sprites.EndFrame();  // all three drawn now: over the budget, none dropped
    EXPECT_EQ(sprites.TextureBytes(), 4800u);
}
