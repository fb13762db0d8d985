#pragma once
// Two small checks of the home rooms. MiniMakerController: a recipe of designer event ids,
// taken in any order (repeats ignored), that raises its finished event and starts again.
// Mixable: on a check event, raises its mix event when every named item sits exactly at its
// place below its parent.
#include <string>
#include <vector>

#include "zarlo/objects/Events.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Tanglepod::Nestwick {

class MiniMakerController final : public Brisolen::Zarlo::ZrlComponentActive {
    BRISOLEN_COMPONENT(MiniMakerController)
public:
    Brisolen::Zarlo::BaseReceiverEv m_onPutCombination;
    Brisolen::Zarlo::BaseSenderEv m_done;
    std::vector<std::string> m_combinationPattern;

    void InitComponent(Brisolen::Core::ISceneStarter* sceneStarter,
                       Brisolen::Zarlo::IGameController* gameController) override;
    bool OnReceiveEvent(const Brisolen::Zarlo::BaseSenderEv& ev, Brisolen::Zarlo::EventScope scope) override;
    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_onPutCombination", m_onPutCombination,
          "ingredient events; the event's own id is looked up in m_combinationPattern");
        v("m_done", m_done, "raised when every ingredient of the recipe has come, in any order");
        v("m_combinationPattern", m_combinationPattern, "the recipe, as event ids (exact, case-sensitive)");
    }
    const std::vector<std::string>& Done() const { return m_combinationDone; }

private:
    std::vector<std::string> m_combinationDone;  // accepted so far this round
};

class Mixable final : public Brisolen::Zarlo::ZrlComponentActive {
    BRISOLEN_COMPONENT(Mixable)
public:
    struct MixContent {
        Platform::SceneObject* m_checkParent = nullptr;
        Platform::Vector2 m_checkPos{0.f, 0.f};
        std::string m_checkObjName;

        template <class V>
        void Fields(V& v) {
            v("m_checkParent", m_checkParent, "the object below which the item is looked for");
            v("m_checkPos", m_checkPos, "the anchored position the item must have exactly");
            v("m_checkObjName", m_checkObjName, "the item's name below m_checkParent, or a path such as \"Bowl/Egg\"");
        }
    };

    std::vector<Brisolen::Zarlo::BaseReceiverEv> m_startCheckEvent;
    std::vector<MixContent> m_contentMix;
    Brisolen::Zarlo::BaseSenderEv m_onMix;

    bool OnReceiveEvent(const Brisolen::Zarlo::BaseSenderEv& ev, Brisolen::Zarlo::EventScope scope) override;
    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_startCheckEvent", m_startCheckEvent, "events that run the check; each matching entry runs it once");
        v("m_contentMix", m_contentMix, "the items that must all sit at their places");
        v("m_onMix", m_onMix, "raised when a check finds every item in place");
    }
    bool CheckMixComplete() const;
    static Platform::ElementRect* GetChildRectWithName(Platform::SceneObject* obj, const std::string& name);
};

}  // namespace Tanglepod::Nestwick
