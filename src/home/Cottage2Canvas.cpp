/*
 * Keeps the colour a child picks for a picture and shows it again later. The saving component
 * turns a matching event into a write to the home save, with the owner object's name as the key
 * and the event id as the value. The loading component reads that save once, during its
 * InitComponent, and turns the stored id into a sprite index. The two share nothing but the save
 * and the object name, so both must see the same name, and a colour saved later shows only when
 * the loader is initialised again.
 */
#include "home/Cottage2Canvas.h"

#include "platform/DesignerError.h"
#include "platform/ElementRect.h"
#include "platform/Graphic.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "scene/ComponentRegistry.h"

BRISOLEN_REGISTER_COMPONENT(Tanglepod::Nestwick::Cottage2CanvasSave)
BRISOLEN_REGISTER_COMPONENT(Tanglepod::Nestwick::Cottage2CanvasLoad)

namespace Tanglepod::Nestwick {

using Brisolen::Zarlo::BaseSenderEv;
using Brisolen::Zarlo::EventScope;

void Cottage2CanvasSave::InitComponent(Brisolen::Core::ISceneStarter* sceneStarter,
                                       Brisolen::Zarlo::IGameController* gameController) {
    ZrlComponentActive::InitComponent(sceneStarter, gameController);
    m_persister = FindNestwickPersister();
    if (!m_persister)
        Platform::ReportDesignerError(*this, "", "the engine has no NestwickPersister, so the colour is not kept",
                                      "add a NestwickPersister below the engine's GamePersisters");
}

bool Cottage2CanvasSave::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    ZrlComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive() || !m_onSave.Matches(ev, scope, false)) return false;
    Platform::Log::Info("picture colour: " + ev.m_eventId);
    // Without a persister the choice is only logged, yet the event still counts as handled.
    if (m_persister) m_persister->SaveCanvas(OwnerObject()->Name(), ev.m_eventId);
    return true;
}

int Cottage2CanvasLoad::ColorIndex(const std::string& color) {
    // The order must match m_sprites, since the position found here is used as the sprite index:
    // "ev_green" gives 2. The search is for a substring, so an id with the letters "red" inside
    // another word also gives 0.
    const char* names[] = {"red", "blue", "green", "yellow"};
    for (int i = 0; i < 4; ++i)
        if (color.find(names[i]) != std::string::npos) return i;
    return -1;
}

void Cottage2CanvasLoad::InitComponent(Brisolen::Core::ISceneStarter* sceneStarter,
                                       Brisolen::Zarlo::IGameController* gameController) {
    ZrlComponentActive::InitComponent(sceneStarter, gameController);
    m_persister = FindNestwickPersister();
    if (!m_persister) return;
    for (const NestwickPersisterData::CanvasData& c : m_persister->GetCanvas()) {
        // The first entry with this name decides; every path below returns, so later duplicates
        // are not read.
        if (c.name != OwnerObject()->Name()) continue;
        const int index = ColorIndex(c.color);
        // An unknown colour leaves the picture as the room set it up, without a report.
        if (index < 0) return;
        if (!m_image || index >= static_cast<int>(m_sprites.size()) || !m_sprites[static_cast<std::size_t>(index)]) {
            Platform::ReportDesignerError(*this, m_image ? "m_sprites" : "m_image",
                                          "no picture to show the saved colour \"" + c.color + "\"",
                                          "set m_image and four sprites: red, blue, green, yellow");
            return;
        }
        m_image->SetSprite(m_sprites[static_cast<std::size_t>(index)]);
        m_image->SetNativeSize();
        // Half the sprite's own width and height, whatever the anchors stretch.
        Platform::ElementRect* rect = m_image->GetRect();
        // The part of the rect that does not come from its own size. With a rect 300 wide and a
        // size of 100 the stretch is 200; half of 300 is 150, so the size becomes -50 and the rect
        // ends up 150 wide.
        const Platform::Vector2 stretch = rect->RectSize() - rect->Size();
        rect->SetSize(rect->RectSize() * 0.5f - stretch);
        return;
    }
}

}  // namespace Tanglepod::Nestwick
