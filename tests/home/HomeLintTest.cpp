// The room wiring checks know the events that the home's machines and detectors raise on
// their own (no sender record names them), so a room listening for them is clean.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "home/MakerMachine.h"
#include "home/RoomGadgets.h"
#include "platform/SceneObject.h"
#include "support/TestWorld.h"
#include "zarlo/checks/RoomLint.h"
#include "zarlo/objects/ZrlActivator.h"
#include "zarlo/objects/ZrlObject.h"

using namespace Brisolen::Zarlo;
using Platform::SceneObject;

namespace {

VisibilityEv Hears(const std::string& sender, const std::string& ev) {
    VisibilityEv r;
    r.m_type = EventScope::Global;
    r.m_senderId = sender;
    r.m_eventId = ev;
    r.m_flag = true;
    return r;
}

// The "no sender" findings of a room holding the given component and a listener for each event.
template <class Gadget>
std::vector<std::string> Unheard(const std::vector<VisibilityEv>& listens) {
    Testing::TestWorld world;
    auto room = std::make_unique<SceneObject>("Room");  // not an object: the two below hear each other as Global
    SceneObject* gadget = room->AddChild(std::make_unique<SceneObject>("Gadget"));
    gadget->AddComponent<ZrlObject>();
    gadget->AddComponent<Gadget>();
    SceneObject* ear = room->AddChild(std::make_unique<SceneObject>("Ear"));
    ear->AddComponent<ZrlObject>();
    ear->AddComponent<ZrlActivator>()->m_visibilityEv = listens;
    std::vector<std::string> out;
    for (const RoomLintFinding& f : LintRoom(std::vector<SceneObject*>{room.get()}))
        if (f.message.find("no sender") != std::string::npos) out.push_back(f.where + ": " + f.message);
    return out;
}

}  // namespace

TEST(HomeLint, MachinesRaiseOneFinishedDishPerRecipe) {
    EXPECT_EQ(Unheard<Tanglepod::Nestwick::BarnMakerMachineController1>({Hears("makermachine1", "ev_done1"),
                                                                         Hears("makermachine1", "ev_done7"),
                                                                         Hears("makermachine1", "ev_done8")}),
              (std::vector<std::string>{"ZrlActivator.m_visibilityEv[2]: no sender in the room raises \"ev_done8\" "
                                        "(Global, sender \"makermachine1\")"}));
    EXPECT_EQ(Unheard<Tanglepod::Nestwick::MakerMachineController1>(
                  {Hears("makermachine1", "ev_done4"), Hears("makermachine1", "ev_done5")}),
              (std::vector<std::string>{"ZrlActivator.m_visibilityEv[1]: no sender in the room raises \"ev_done5\" "
                                        "(Global, sender \"makermachine1\")"}));
}

TEST(HomeLint, DetectorsRaiseTheirAnnouncement) {
    EXPECT_TRUE(Unheard<Tanglepod::Nestwick::Cottage1NoteDetector>({Hears("notearea", "ev_paint")}).empty());
    EXPECT_TRUE(Unheard<Tanglepod::Nestwick::PumpkinBatteryDetector>({Hears("makermachine1", "ev_active")}).empty());
    EXPECT_EQ(Unheard<Tanglepod::Nestwick::Cottage1NoteDetector>({Hears("makermachine1", "ev_paint")}).size(), 1u);
}
