#pragma once
// A picture whose colour the child chooses by an event: Cottage2CanvasSave writes the choice
// to the home save under the picture's object name; Cottage2CanvasLoad shows the saved colour
// again when the room starts.
#include <vector>

#include "home/NestwickPersister.h"
#include "platform/Sprite.h"
#include "zarlo/objects/Events.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Tanglepod::Nestwick {

class Cottage2CanvasSave final : public Brisolen::Zarlo::ZrlComponentActive {
    BRISOLEN_COMPONENT(Cottage2CanvasSave)
public:
    Brisolen::Zarlo::BaseReceiverEv m_onSave;

    void InitComponent(Brisolen::Core::ISceneStarter* sceneStarter,
                       Brisolen::Zarlo::IGameController* gameController) override;
    bool OnReceiveEvent(const Brisolen::Zarlo::BaseSenderEv& ev, Brisolen::Zarlo::EventScope scope) override;
    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_onSave", m_onSave, "the colour events; the id of the one that came is saved for this picture");
    }

private:
    NestwickPersister* m_persister = nullptr;
};

class Cottage2CanvasLoad final : public Brisolen::Zarlo::ZrlComponentActive {
    BRISOLEN_COMPONENT(Cottage2CanvasLoad)
public:
    Platform::Image* m_image = nullptr;
    std::vector<Platform::Sprite*> m_sprites;

    // The sprite index for a saved colour event id ("red" is looked for first), or -1.
    static int ColorIndex(const std::string& color);

    void InitComponent(Brisolen::Core::ISceneStarter* sceneStarter,
                       Brisolen::Zarlo::IGameController* gameController) override;
    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_image", m_image, "the picture that shows the saved colour");
        v("m_sprites", m_sprites, "the picture in red, blue, green and yellow, in that order");
    }

private:
    NestwickPersister* m_persister = nullptr;
};

}  // namespace Tanglepod::Nestwick
