// The home save "nestwick.txt" and the pictures that keep their colour through it.
#include "home/NestwickPersister.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "HomeRoom.h"
#include "home/Cottage2Canvas.h"
#include "platform/Graphic.h"
#include "platform/Sprite.h"

using namespace Tanglepod::Nestwick;
using EventTesting::FromRemote;

namespace {

// A file that cannot be opened gives an empty string, so a missing save shows up as a failed
// comparison and not as an exception.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct HomeSave : HomeTesting::HomeRoom {};

// Every event of the remote whose id starts with "ev_".
Brisolen::Zarlo::BaseReceiverEv AnyColour() {
    Brisolen::Zarlo::BaseReceiverEv r = FromRemote("ev_");
    r.m_compareEvType = Brisolen::ComparisonType::StartsWith;
    return r;
}

TEST_F(HomeSave, FirstStartWritesAnEmptyFileAndSaysSo) {
    // The room is empty, so the file comes from starting the home itself and not from an object
    // that saves.
    Open([](Platform::SceneObject*) {});
    EXPECT_TRUE(t.Log().Contains("nestwick data doesnt exist, create new"));
    // The text is compared whole, so a change in field names, field order or spacing fails here as
    // well.
    EXPECT_EQ(ReadFile((std::filesystem::path(t.DataDir()) / "nestwick.txt").string()),
              R"({"m_canvas":[],"m_backToMap":false})");
    ASSERT_NE(Home(), nullptr);
    EXPECT_TRUE(Home()->GetCanvas().empty());
}

TEST_F(HomeSave, ColourChosenTwiceKeepsOneEntryWithTheLatestAndComesBackNextLaunch) {
    Open([](Platform::SceneObject* main) {
        auto* save = Testing::AddRoomObject(main, "Vase")->AddComponent<Cottage2CanvasSave>();
        save->m_onSave = AnyColour();
    });
    Send("ev_color_red");
    Send("ev_color_green");
    // The first test shows this flag is false in a new save, so true can come back later only if
    // it was really written and read.
    Home()->BackToMap(true);
    ASSERT_EQ(Home()->GetCanvas().size(), 1u);
    EXPECT_EQ(Home()->GetCanvas()[0].color, "ev_color_green");
    t.LeaveAndComeBack("hall");  // the collective save writes the file

    // A second world on the same data folder stands for the next launch. It has no "Vase", so the
    // entry found below comes from the file.
    Testing::RoomWorld second({.dataFolder = t.DataDir()});
    HomeTesting::AddHomePersisters(second);
    second.AddRoom("room", [](Platform::SceneObject*) {});
    ASSERT_TRUE(second.Start("room"));
    NestwickPersister* again = FindNestwickPersister();
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->GetCanvas().size(), 1u);
    EXPECT_EQ(again->GetCanvas()[0].name, "Vase");
    EXPECT_EQ(again->GetCanvas()[0].color, "ev_color_green");
    EXPECT_TRUE(again->IsBackToMap());
    EXPECT_FALSE(second.Log().Contains("nestwick data doesnt exist"));
}

TEST(HomeSaveColour, RedIsLookedForFirstThenBlueGreenYellow) {
    // "ev_blue_red" gives 0 although blue comes first in the text: the order of the search
    // decides, not the position in the id. An id with no known colour, such as "ev_pink", gives
    // -1.
    const std::pair<const char*, int> cases[] = {
        {"ev_blue_red", 0}, {"ev_red", 0},   {"ev_blue", 1}, {"ev_green_yellow", 2},
        {"ev_yellow", 3},   {"ev_pink", -1}, {"", -1}};
    for (auto& [color, index] : cases) EXPECT_EQ(Cottage2CanvasLoad::ColorIndex(color), index) << color;
}

TEST_F(HomeSave, SavedColourIsShownAtHalfItsNativeSizeOnTheNextVisit) {
    // Being static, the sprites can be used by the builder without a capture, and they keep their
    // addresses for the pointer comparison after the revisit.
    static Platform::Sprite sprites[4];
    for (int i = 0; i < 4; ++i) sprites[i].size = {100.f * static_cast<float>(i + 1), 60.f};
    Open([](Platform::SceneObject* main) {
        Platform::SceneObject* vase = Testing::AddRoomObject(main, "Vase", {0, 0}, {10, 10});
        vase->AddComponent<Cottage2CanvasSave>()->m_onSave = AnyColour();
        auto* load = vase->AddComponent<Cottage2CanvasLoad>();
        load->m_image = vase->GetComponent<Platform::Image>();  // the room object's own
        // The order must follow ColorIndex: red, blue, green, yellow.
        load->m_sprites = {&sprites[0], &sprites[1], &sprites[2], &sprites[3]};
    });
    auto* image = t.Find("Vase")->GetComponent<Platform::Image>();
    EXPECT_EQ(image->GetSprite(), nullptr);  // nothing saved yet
    Send("ev_blue_and_red");
    ASSERT_EQ(Home()->GetCanvas().size(), 1u);
    // The whole event id is stored, not an index; the colour is worked out from it when the
    // picture is loaded.
    EXPECT_EQ(Home()->GetCanvas()[0].color, "ev_blue_and_red");
    Revisit();
    // Looked up again because the earlier pointer belongs to the previous visit.
    image = t.Find("Vase")->GetComponent<Platform::Image>();
    EXPECT_EQ(image->GetSprite(), &sprites[0]);
    // The red sprite is 100 by 60, so half is 50 by 30. The object was made 10 by 10, and the
    // other sprites are wider, so neither could pass for it.
    EXPECT_EQ(image->GetRect()->RectSize(), (Platform::Vector2{50.f, 30.f}));
}

}  // namespace
