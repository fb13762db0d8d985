// The example rooms of content/examples, loaded from their scene files and played the way their
// scripts play them: the wardrobe, the toy box of logic, the shelf and plates, the toy train and
// the doorway (what it shows after a restart, and its star after the third visit).
#include <gtest/gtest.h>

#include <filesystem>

#include "generic/ImageExtensions.h"
#include "platform/Graphic.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "scene/SceneFile.h"
#include "support/ExampleRoom.h"
#include "support/TestWorld.h"

namespace fs = std::filesystem;
using Platform::SceneObject;
using Platform::Vector2;

namespace {

// Drives one example room by object paths. A test plays a restart by letting one Room go out of
// scope and making another on the same data folder, and a second visit in the same run by calling
// Load again.
struct Room : Testing::ExampleRoom {
    Room(std::string room, const std::string& dataFolder) : ExampleRoom(std::move(room), dataFolder) {}
    bool Load() { return ExampleRoom::Load(0.8f); }
    // A missing path is reported by name, but EXPECT does not end the test and null is still
    // returned. The helpers below dereference the result at once, so use Find where absence is a
    // possible outcome.
    SceneObject* Get(const std::string& path) {
        SceneObject* go = Find(path);
        EXPECT_NE(go, nullptr) << path;
        return go;
    }
    // The world runs on for wait seconds after the tap, so the checks that follow see its effect.
    // Slower changes need a longer wait, such as the 0.8 given for NextClothes.
    void Tap(const std::string& path, float wait = 0.1f) {
        t.Tap(Get(path)->GetRect());
        t.StepSeconds(wait);
    }
    // Both screen points are worked out before the finger goes down, so the end point stays put
    // even if the drag moves things about. The paths may name marks: the finger then takes hold of
    // whatever lies at that point.
    void Drag(const std::string& from, const std::string& to) {
        t.Drag(Testing::TestWorld::ScreenPointOf(Get(from)->GetRect()),
               Testing::TestWorld::ScreenPointOf(Get(to)->GetRect()), 20);
        t.StepSeconds(0.6f);
    }
    std::string Picture(const std::string& path) {
        return Brisolen::ImageExtensions::SpriteName(Get(path)->GetComponent<Platform::Image>());
    }
    std::string Text(const std::string& path) { return Get(path)->GetComponent<Platform::Text>()->text; }
    Vector2 Pos(const std::string& path) { return Get(path)->GetRect()->AnchoredPosition(); }
    void Save() { t.KeyDown(Platform::Key::S); }
    // front() runs only when the check fails, and so only when there is an error to show.
    void ExpectNoErrors() { EXPECT_TRUE(t.Log().Errors().empty()) << t.Log().Errors().front(); }
};

// gtest builds a new fixture for each test, while the Rooms within a test share its folder; that
// is how a save passes from one to the next. The folder must be declared before data, which refers
// to its path.
struct ExampleRooms : ::testing::Test {
    Testing::TempFolder folder{"nestwick-examples"};
    const std::string& data = folder.Path();
};

TEST_F(ExampleRooms, WardrobeChangesClothesAndKeepsThemAfterARestart) {
    {
        Room room("wardrobe", data);
        ASSERT_TRUE(room.Load());
        room.ExpectNoErrors();
        EXPECT_EQ(room.Picture("Main/Shirt"), "shirt_red");
        room.Tap("Main/Shirt");
        EXPECT_EQ(room.Picture("Main/Shirt"), "shirt_blue");
        room.Tap("Main/StripWindow/Strip/Picture2");  // the strip's third picture
        EXPECT_EQ(room.Picture("Main/Shirt"), "shirt_yellow");
        for (int i = 0; i < 3; ++i) room.Tap("Main/HatNext");  // three hats: the third step stays on the last
        EXPECT_EQ(room.Picture("Main/Hat"), "hat_yellow");
        // Blue, the middle hat, shows that the tap past the end was not counted: an index gone on
        // to 3 would step back to 2, still yellow.
        room.Tap("Main/HatBack");
        EXPECT_EQ(room.Picture("Main/Hat"), "hat_blue");

        EXPECT_TRUE(room.Get("Main/Scarf")->Active());
        EXPECT_FALSE(room.Get("Main/Mitten")->Active());
        room.Tap("Main/NextClothes", 0.8f);
        room.Tap("Main/NextClothes", 0.8f);
        EXPECT_TRUE(room.Get("Main/Boot")->Active());
        EXPECT_FALSE(room.Get("Main/Scarf")->Active());
        EXPECT_EQ(room.Text("Main/Sign"), "All the clothes are here!");
        room.Save();
    }
    Room room("wardrobe", data);
    ASSERT_TRUE(room.Load());
    EXPECT_EQ(room.Picture("Main/Shirt"), "shirt_yellow");
    EXPECT_EQ(room.Picture("Main/Hat"), "hat_blue");
    // Had only the picture been restored and the list begun again at the first hat, this step
    // would give blue.
    room.Tap("Main/HatNext");  // the hat list goes on from the saved hat
    EXPECT_EQ(room.Picture("Main/Hat"), "hat_yellow");
    EXPECT_TRUE(room.Get("Main/Scarf")->Active());  // the clothes start again
    room.ExpectNoErrors();
}

TEST_F(ExampleRooms, ToyBoxCountsRollsAndSolvesItsPuzzle) {
    Room room("toybox", data);
    ASSERT_TRUE(room.Load());
    room.ExpectNoErrors();
    room.Tap("Main/Drum");
    room.Tap("Main/Drum");
    EXPECT_EQ(room.Text("Main/DrumSign"), "Beat the drum three times");
    room.Tap("Main/Drum");
    EXPECT_EQ(room.Text("Main/DrumSign"), "Boom boom boom!");
    // After Hush a single beat shows the request again, so counting has begun anew rather than
    // going on from three.
    room.Tap("Main/Hush");
    room.Tap("Main/Drum");
    EXPECT_EQ(room.Text("Main/DrumSign"), "Beat the drum three times");

    room.Tap("Main/Dice");
    const std::string face = room.Text("Main/Dice/Face");
    // The roll is not known beforehand, so any face from 1 to 6 passes. The length check keeps out
    // a text such as "10", whose first character alone would pass.
    ASSERT_EQ(face.size(), 1u);
    EXPECT_TRUE(face[0] >= '1' && face[0] <= '6') << face;

    // The middle switch is left for last, so the star is seen to stay dark with two of the three
    // on.
    room.Tap("Main/Switch1");
    room.Tap("Main/Switch3");
    EXPECT_TRUE(room.Get("Main/Switch3/On")->Active());
    EXPECT_FALSE(room.Get("Main/Star/Glow")->Active());
    room.Tap("Main/Switch2");
    EXPECT_TRUE(room.Get("Main/Star/Glow")->Active());
    EXPECT_EQ(room.Text("Main/Puzzle"), "All three are on!");
}

TEST_F(ExampleRooms, ShelfTidiesItsCupsAndTheTrayPilesItsPlates) {
    Room room("shelf", data);
    ASSERT_TRUE(room.Load());
    room.ExpectNoErrors();
    room.Drag("Marks/CupStart", "Marks/ShelfMiddle");
    SceneObject* row = room.Get("Main/Shelf/Row");
    // The dragged cup has become a child of the row, beside the two already there.
    ASSERT_EQ(row->ChildCount(), 3u);
    EXPECT_NE(room.Find("Main/Shelf/Row/CupRed"), nullptr);
    // A centred row, left to right: 90-wide cups 110 apart.
    EXPECT_EQ(room.Pos("Main/Shelf/Row/CupLeft"), (Vector2{-200.f, 50.f}));
    // From one cup to the next is 90 + 110 = 200, which puts the outer cups at -200 and 200.
    EXPECT_EQ(room.Pos("Main/Shelf/Row/CupRed"), (Vector2{0.f, 50.f}));
    EXPECT_EQ(room.Pos("Main/Shelf/Row/CupRight"), (Vector2{200.f, 50.f}));

    room.Drag("Marks/Plate1Start", "Marks/TrayTop");
    room.Drag("Marks/Plate2Start", "Marks/TrayTop");
    EXPECT_EQ(room.Pos("Main/Tray/Pile/Plate1"), (Vector2{0.f, -131.f}));
    // Both plates are let go at the same mark, yet the second ends 96 + 2 = 98 above the first, at
    // -33.
    EXPECT_EQ(room.Pos("Main/Tray/Pile/Plate2"), (Vector2{0.f, -131.f + 96.f + 2.f}));
}

TEST_F(ExampleRooms, WagonJoinsTheTrainAndToysScrollTheirStrip) {
    Room room("toy_train", data);
    ASSERT_TRUE(room.Load());
    room.ExpectNoErrors();
    const Vector2 engine = room.Pos("Main/Track/Rails/Engine");
    room.t.StepSeconds(0.5f);
    EXPECT_NE(room.Pos("Main/Track/Rails/Engine"), engine);

    room.Drag("Marks/WagonStart", "Marks/OnTrack");
    ASSERT_NE(room.Find("Main/Track/Rails/Wagon"), nullptr);
    // Read after the 0.6 seconds that Drag waits, so this is where the wagon has got to by then,
    // not the exact point of the drop.
    const Vector2 dropped = room.Pos("Main/Track/Rails/Wagon");
    room.t.StepSeconds(0.5f);
    EXPECT_LT(room.Pos("Main/Track/Rails/Wagon").y, dropped.y);  // down the right-hand side

    const float strip = room.Pos("Main/ToyShelf/Strip").x;
    room.Drag("Marks/StripLeft", "Marks/StripRight");
    EXPECT_GT(room.Pos("Main/ToyShelf/Strip").x, strip + 100.f);
}

TEST_F(ExampleRooms, DoorwayStaysOpenAndLitAfterARestartAndLightsItsStarAtTheThirdVisit) {
    // The door's horizontal scale tells its state: 0.25 is open, 1 is shut.
    auto doorScale = [](Room& r) { return r.Get("Main/Door")->GetRect()->Scale().x; };
    auto glow = [](Room& r) {
        return Brisolen::ImageExtensions::Alpha(r.Get("Main/Lamp/Glow")->GetComponent<Platform::Image>());
    };
    auto star = [](Room& r) {
        return Brisolen::ImageExtensions::Alpha(r.Get("Main/Star")->GetComponent<Platform::Image>());
    };
    {
        Room room("doorway", data);
        ASSERT_TRUE(room.Load());
        room.ExpectNoErrors();
        EXPECT_FLOAT_EQ(glow(room), 0.f);
        room.Tap("Main/Door");
        room.Tap("Main/Lamp", 0.8f);
        EXPECT_FLOAT_EQ(doorScale(room), 0.25f);
        EXPECT_FLOAT_EQ(glow(room), 1.f);
        // The star is only required to be dim before the third visit, not fully clear as the glow
        // is before the lamp's tap.
        EXPECT_LT(star(room), 0.5f);
        room.Save();
        ASSERT_TRUE(room.Load());  // the second visit
        EXPECT_LT(star(room), 0.5f);
        room.Save();  // a load by the platform saves nothing: the count of visits goes to the file here
    }
    {
        // Two visits are in the file by now, so this load makes the third.
        Room room("doorway", data);  // a fresh start: the third visit
        ASSERT_TRUE(room.Load());
        EXPECT_FLOAT_EQ(doorScale(room), 0.25f);
        EXPECT_FLOAT_EQ(glow(room), 1.f);
        EXPECT_FLOAT_EQ(star(room), 1.f);
        room.Tap("Main/Door", 0.6f);  // and shut again
        EXPECT_FLOAT_EQ(doorScale(room), 1.f);
        // Replaces the open door in the file with the shut one, which the last Room must then
        // find.
        room.Save();
    }
    Room room("doorway", data);  // the fourth visit: the star stays lit, the door shut
    ASSERT_TRUE(room.Load());
    EXPECT_FLOAT_EQ(doorScale(room), 1.f);
    EXPECT_FLOAT_EQ(star(room), 1.f);
    room.ExpectNoErrors();
}

}  // namespace
