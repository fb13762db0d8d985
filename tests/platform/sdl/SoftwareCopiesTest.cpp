#include "platform/sdl/SoftwareCopies.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <array>

#include "platform/sdl/SdlRenderer.h"

using namespace Platform;

namespace {

struct CopiesFixture : ::testing::Test {
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::CreateHeadless(64, 64);
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ABGR8888);
    SourcePixels source{pixels, SoftwareCopies::NewSourceId()};
    static constexpr std::uint8_t kWhite[4] = {255, 255, 255, 255};
    void SetUp() override {
        ASSERT_TRUE(renderer);
        ASSERT_NE(pixels, nullptr);
        // Every pixel r 200, g 100, b 50, a 128.
        SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 200, 100, 50, 128));
    }
    void TearDown() override { SDL_FreeSurface(pixels); }
    // The first pixel of a texture, as r, g, b, a.
    std::array<int, 4> FirstPixel(SDL_Texture* t) {
        int w = 0, h = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        SDL_Texture* target =
            SDL_CreateTexture(renderer->Sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        SDL_SetRenderTarget(renderer->Sdl(), target);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer->Sdl(), t, nullptr, nullptr);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        std::uint32_t p = 0;
        const SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer->Sdl(), &one, SDL_PIXELFORMAT_ARGB8888, &p, 4);
        SDL_SetRenderTarget(renderer->Sdl(), nullptr);
        SDL_DestroyTexture(target);
        return {static_cast<int>(p >> 16 & 0xff), static_cast<int>(p >> 8 & 0xff), static_cast<int>(p & 0xff),
                static_cast<int>(p >> 24)};
    }
};

TEST_F(CopiesFixture, ARenditionIsMadeWhenAskedForAgainInALaterFrame) {
    SoftwareCopies copies(renderer->Sdl());
    const std::uint8_t tint[4] = {255, 128, 0, 128};
    auto get = [&](const std::uint8_t* t) { return copies.Get(source, 16, 12, t, SDL_ScaleModeLinear); };
    EXPECT_EQ(get(tint), nullptr);  // only noted
    EXPECT_EQ(get(tint), nullptr);  // asked for twice in one frame: still not made
    copies.EndFrame();
    SDL_Texture* t = get(tint);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(get(tint), t);
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 16);
    EXPECT_EQ(h, 12);
    // Each channel times the tint over 255, truncated: 200, 100 * 128 / 255, 0, 128 * 128 / 255.
    EXPECT_EQ(FirstPixel(t), (std::array<int, 4>{200, 50, 0, 64}));
    // Another tint is another rendition; the untinted one keeps the pixels.
    get(kWhite);
    copies.EndFrame();
    SDL_Texture* plain = get(kWhite);
    ASSERT_NE(plain, nullptr);
    EXPECT_NE(plain, t);
    EXPECT_EQ(FirstPixel(plain), (std::array<int, 4>{200, 100, 50, 128}));
}

TEST_F(CopiesFixture, TheLeastRecentlyDrawnGoFirstPastTheBudgetButNotWhatIsDrawnNow) {
    // Renditions 12 pixels wide of 576 to 720 bytes, in a budget of 3,000 bytes.
    SoftwareCopies copies(renderer->Sdl(), 3000);
    auto get = [&](int height) { return copies.Get(source, 12, height, kWhite, SDL_ScaleModeLinear); };
    for (int height : {15, 14, 13}) get(height);
    copies.EndFrame();
    for (int height : {15, 14, 13}) ASSERT_NE(get(height), nullptr) << height;
    copies.EndFrame();
    copies.EndFrame();
    get(15);  // drawn again
    get(12);
    copies.EndFrame();
    ASSERT_NE(get(12), nullptr);
    EXPECT_LE(copies.Bytes(), 3000u);
    EXPECT_NE(get(15), nullptr);  // kept
    EXPECT_EQ(get(14), nullptr);  // the oldest, gone (and noted again)

    // Full of renditions drawn in this frame and the last: a new one is not made and pushes
    // none out.
    get(13);
    get(14);
    copies.EndFrame();
    EXPECT_EQ(get(14), nullptr);
    for (int height : {15, 13, 12}) EXPECT_NE(get(height), nullptr) << height;
    copies.EndFrame();
    copies.EndFrame();
    get(14);
    copies.EndFrame();
    EXPECT_NE(get(14), nullptr);  // two frames on, the old ones may go
    EXPECT_LE(copies.Bytes(), 3000u);
    // One rendition larger than a quarter of the budget is never made.
    get(64);
    copies.EndFrame();
    EXPECT_EQ(get(64), nullptr);
}

}  // namespace

namespace {

// A key that changes every frame (a fading particle) is never made and leaves nothing kept; a
// key asked for only every other frame is never made either.
TEST_F(CopiesFixture, KeysNotAskedForInTwoFramesRunningAreNeverMade) {
    SoftwareCopies copies(renderer->Sdl());
    for (int frame = 0; frame < 40; ++frame) {
        const std::uint8_t fading[4] = {255, 255, 255, static_cast<std::uint8_t>(250 - frame * 5)};
        EXPECT_EQ(copies.Get(source, 16, 12, fading, SDL_ScaleModeLinear), nullptr);
        if (frame % 2 == 0) { EXPECT_EQ(copies.Get(source, 20, 12, kWhite, SDL_ScaleModeLinear), nullptr); }
        copies.EndFrame();
    }
    EXPECT_EQ(copies.Count(), 0u);
    EXPECT_EQ(copies.Bytes(), 0u);
    EXPECT_EQ(copies.MadeCount(), 0u);
}

}  // namespace
