#include "zarlo/components/ZrlRenderer.h"

#include "generic/ElementRectExtensions.h"
#include "platform/ElementRect.h"
#include "platform/Graphic.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "scene/ComponentRegistry.h"
#include "ui/CGestureHandler.h"
#include "zarlo/components/SavedMarks.h"
#include "zarlo/objects/ZrlObject.h"
#include "zarlo/persistence/SaveKeys.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlRenderer)

using Ext = ElementRectExtensions;

void ZrlRenderer::InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) {
    ZrlComponentActive::InitComponent(sceneStarter, gameController);
    Owner()->InitGestureHandler();
    Owner()->Gestures()->SetTappable();
    Owner()->Gestures()->OnTapListeners.Add([this](Platform::Vector2 pos) { OnTap(pos); });
    // The dereference relies on a true result meaning that CheckData found nothing wrong, so
    // m_reference is set. If only m_parentArea is missing, the picture is not hidden.
    if (LogDataProblems(*this, *this)) m_reference->Owner()->SetActive(false);
}

void ZrlRenderer::CheckData(std::vector<DataProblem>& out) const {
    if (!m_reference) out.push_back({"m_reference", "is not set", "taps stamp nothing"});
    if (!m_parentArea) out.push_back({"m_parentArea", "is not set", "taps stamp nothing"});
}

Platform::SceneObject* ZrlRenderer::MakeStamp() {
    if (static_cast<int>(m_stamps.size()) >= Cap()) {
        Platform::SceneObject* oldest = m_stamps.front();
        m_stamps.erase(m_stamps.begin());
        m_stamps.push_back(oldest);
        oldest->GetRect()->SetAsLastSibling();  // drawn over the others, as a new stamp is
        return oldest;
    }
    Platform::SceneObject* ref = m_reference->Owner();
    Platform::SceneObject* stamp = Platform::World::Current()->Instantiate(*ref, ref->Parent(), false);
    stamp->SetActive(true);
    stamp->SetName("renderer");
    m_stamps.push_back(stamp);
    return stamp;
}

void ZrlRenderer::OnTap(Platform::Vector2 pos) {
    if (!IsActive() || !m_reference || !m_parentArea) return;
    Platform::ElementRect* rt = MakeStamp()->GetRect();
    rt->SetWorldPosition(pos);
    rt->SetParent(m_parentArea, true);
    Ext::SetDefaultScale(rt);
    StoreStamps();
    if (m_hasRenderedEv) BroadcastEvent(m_onRenderedEv);
}

void ZrlRenderer::StoreStamps() {
    std::string text;
    for (const Platform::SceneObject* stamp : m_stamps) AppendMark(text, Ext::Pos(stamp->GetRect()));
    Owner()->ObjectData().InsertPair(KVData(SaveKeys::RendererStamps + ComponentId(), text));
}

void ZrlRenderer::OnLoaded() {
    ZrlComponentActive::OnLoaded();
    if (!m_reference || !m_parentArea) return;
    std::string text;
    if (!Owner()->ObjectData().TryGetString(SaveKeys::RendererStamps + ComponentId(), text)) return;
    const std::vector<SavedMark> marks = ParseMarks(text);
    // A save from before the cap, or from a room with a larger one: the newest are kept.
    const std::size_t skip =
        marks.size() > static_cast<std::size_t>(Cap()) ? marks.size() - static_cast<std::size_t>(Cap()) : 0;
    for (std::size_t i = skip; i < marks.size(); ++i) {
        const SavedMark& m = marks[i];
        Platform::ElementRect* rt = MakeStamp()->GetRect();
        rt->SetParent(m_parentArea, false);
        Ext::SetPos(rt, m.pos);
        Ext::SetDefaultScale(rt);
    }
    if (skip > 0) StoreStamps();
}

}  // namespace Brisolen::Zarlo
