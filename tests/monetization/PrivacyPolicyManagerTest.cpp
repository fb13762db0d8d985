/*
 * Follows the privacy prompt from its delayed appearance to acceptance, and reads the saved file
 * to see what was kept. Taps count only after the prompt has fully appeared, so the tests step
 * through its delay and its fade. A second world on the same data folder plays the next launch.
 */
#include "monetization/PrivacyPolicyManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "PromptWorld.h"
#include "monetization/ParentalGate.h"
#include "monetization/PrivacyPolicyPersister.h"
#include "platform/Graphic.h"
#include "support/RoomWorld.h"

using PrivacyPolicy::PrivacyPolicyManager;

namespace {

struct Privacy : ::testing::Test {
    Testing::TempFolder folder{"privacy-data"};
    const std::string& data = folder.Path();
    static Platform::SceneObject* Prompt(Testing::PromptWorld& w) { return w.Find("PrivacyPrompt", ""); }
    static void Tap(Testing::PromptWorld& w, const char* button) {
        w.t.Tap(w.Find("PrivacyPrompt", std::string("Content/Panel/") + button)->GetRect());
    }
    std::string File() const {
        // Saves may still be waiting to be written, so they are flushed before the file is read.
        Testing::FlushSaves();
        std::ifstream in(std::filesystem::path(data) / "privacypolicy.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(Privacy, PressesAreIgnoredUntilItHasAppearedAndAcceptanceIsKeptEvenWhenClosedWhileItFades) {
    {
        Testing::PromptWorld w(data);
        auto* manager = w.System<PrivacyPolicyManager>();
        ASSERT_TRUE(Prompt(w)->Active());
        Tap(w, "Accept");  // still waiting to appear
        EXPECT_TRUE(manager->IsLocked());
        // Ends just after the delay, in the middle of the appearing; the further 0.4 seconds below
        // complete it and unlock the buttons.
        w.t.StepSeconds(manager->m_appearDelay + 0.1f);
        Tap(w, "Accept");  // appearing
        EXPECT_TRUE(Prompt(w)->Active());
        w.t.StepSeconds(0.4f);
        ASSERT_FALSE(manager->IsLocked());
        Tap(w, "Privacy");  // asks the gate, which covers the prompt; nothing opens without an answer
        auto* gate = Brisolen::Monetization::ParentalGate::Find();
        ASSERT_TRUE(gate && gate->IsAsking());
        // The gate needs time to appear before its close button is tapped, and time to fade again
        // before the prompt below it can take the next tap.
        w.t.StepSeconds(0.3f);
        w.t.Tap(gate->Owner()->Find("Close")->GetRect());
        w.t.StepSeconds(0.3f);
        EXPECT_TRUE(w.t.World().OpenedUrls().empty());
        Tap(w, "Accept");
        EXPECT_NE(File().find("\"m_firstStart\":false"), std::string::npos) << File();
        EXPECT_TRUE(manager->IsLocked());  // the world ends here, in the middle of its fade
    }
    // The block above has destroyed the first world, so this one knows of the acceptance through
    // the file alone.
    Testing::PromptWorld again(data);
    EXPECT_FALSE(Prompt(again)->Active());
}

TEST_F(Privacy, WithTheMakeBelieveSystemOffItNeverShowsAndStaysUnaccepted) {
    Testing::PromptWorld w(data, false);
    EXPECT_FALSE(Prompt(w)->Active());
    w.t.StepSeconds(3.f);
    EXPECT_FALSE(Prompt(w)->Active());
    // The first start is still on record, so a later launch with the system on can still ask.
    EXPECT_NE(File().find("\"m_firstStart\":true"), std::string::npos) << File();
}

}  // namespace
