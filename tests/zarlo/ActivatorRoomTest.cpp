// The activator room of the game's content, driven the way its headless script drives it: a
// tap on the plug switches the lamp's activator on, the S key saves, and the lamp is still on
// when the room is loaded again and after the game is started afresh on the same data folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "scene/SceneFile.h"
#include "support/ExampleRoom.h"
#include "support/RoomWorld.h"
#include "support/TestWorld.h"
#include "zarlo/objects/ZrlActivator.h"
#include "zarlo/objects/ZrlObject.h"

namespace fs = std::filesystem;
using Platform::SceneObject;
using Testing::TestWorld;

namespace {

struct Room : Testing::ExampleRoom {
    explicit Room(const std::string& dataFolder) : ExampleRoom("activator_room", dataFolder) {}
    bool Load() { return ExampleRoom::Load(0.2f); }
    Brisolen::Zarlo::ZrlActivator* LampActivator() {
        return Find("Main/Lamp")->GetComponent<Brisolen::Zarlo::ZrlActivator>();
    }
    bool LightShown() { return Find("Main/Lamp/Light")->Active(); }
    void Tap(const std::string& path) {
        t.Tap(Find(path)->GetRect());
        t.Step();
    }
};

}  // namespace

TEST(ActivatorRoom, SwitchedLampStaysOnAfterReloadAndRestart) {
    const std::string data = Testing::MakeTempFolder("nestwick-room");
    {
        Room room(data);
        ASSERT_TRUE(room.Load());
        ASSERT_TRUE(room.t.Log().Errors().empty()) << room.t.Log().Errors().front();
        ASSERT_FALSE(room.LampActivator()->IsActive());
        room.Tap("Main/Lamp");  // no power yet
        EXPECT_FALSE(room.LightShown());

        room.Tap("Main/Plug");
        EXPECT_TRUE(room.LampActivator()->IsActive());
        room.Tap("Main/Lamp");
        EXPECT_TRUE(room.LightShown());

        room.t.KeyDown(Platform::Key::S);
        Testing::FlushSaves();
        EXPECT_TRUE(fs::exists(fs::path(data) / "zrldata.txt"));

        ASSERT_TRUE(room.Load());  // again, in the same run: lit without another tap
        EXPECT_TRUE(room.LampActivator()->IsActive());
        EXPECT_TRUE(room.LightShown());
    }
    {
        Room room(data);  // a fresh start on the same data folder
        ASSERT_TRUE(room.Load());
        EXPECT_TRUE(room.LampActivator()->IsActive());
        EXPECT_TRUE(room.LightShown());
        EXPECT_TRUE(room.t.Log().Errors().empty()) << room.t.Log().Errors().front();
    }
    std::error_code ec;
    fs::remove_all(data, ec);
}

// Going to the background or ending (window closed, terminate signal) saves the room being
// played as leaving it would: a fresh start finds the lamp lit without S ever being pressed.
TEST(ActivatorRoom, BackgroundAndQuitSaveTheRoomBeingPlayed) {
    for (const Platform::AppEvent event : {Platform::AppEvent::Background, Platform::AppEvent::Quit}) {
        SCOPED_TRACE(static_cast<int>(event));
        const std::string data = Testing::MakeTempFolder("nestwick-room");
        {
            Room room(data);
            ASSERT_TRUE(room.Load());
            room.Tap("Main/Plug");
            room.Tap("Main/Lamp");
            ASSERT_TRUE(room.LightShown());
            room.t.World().NotifyApplication(event);
        }
        {
            Room room(data);
            ASSERT_TRUE(room.Load());
            EXPECT_TRUE(room.LampActivator()->IsActive());
            EXPECT_TRUE(room.LightShown());
        }
        std::error_code ec;
        fs::remove_all(data, ec);
    }
}
