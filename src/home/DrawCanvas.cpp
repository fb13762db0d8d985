/*
 * Stamps dots from a fixed pool of images, saves their positions in the owning object's data and
 * shows them again when the game starts. InitComponent builds the pool and must run before
 * OnStartGame, which does nothing while the pool is empty. m_curIdx is the slot the next dot
 * takes, and slots below m_shown are the ones in use. Draw advances both and marks a change;
 * StoreDots writes only after such a change.
 */
#include "home/DrawCanvas.h"

#include <algorithm>
#include <cmath>

#include "generic/ElementRectExtensions.h"
#include "platform/ElementRect.h"
#include "platform/Graphic.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "scene/ComponentRegistry.h"
#include "ui/CGestureHandler.h"
#include "zarlo/components/SavedMarks.h"
#include "zarlo/components/ZrlCanvas.h"
#include "zarlo/objects/ZrlObject.h"
#include "zarlo/persistence/SaveKeys.h"

BRISOLEN_REGISTER_COMPONENT(Tanglepod::Nestwick::DrawCanvas)

namespace Tanglepod::Nestwick {

using Ext = Brisolen::ElementRectExtensions;
using Brisolen::Zarlo::SaveKeys;

void DrawCanvas::InitComponent(Brisolen::Core::ISceneStarter* sceneStarter,
                               Brisolen::Zarlo::IGameController* gameController) {
    ZrlComponentBase::InitComponent(sceneStarter, gameController);
    m_renderers.clear();
    m_curIdx = 0;
    m_shown = 0;
    Owner()->InitGestureHandler();
    Brisolen::UI::CGestureHandler* gestures = Owner()->Gestures();
    gestures->SetDraggable();
    // The listeners hold this, so the component has to live for as long as they can be called.
    gestures->OnStartSwipeListeners.Add([this](const Brisolen::UI::SwipeEventData& ev) { OnStartSwipe(ev); });
    gestures->OnSwipingListeners.Add([this](const Brisolen::UI::SwipeEventData& ev) { OnSwiping(ev); });
    gestures->OnEndSwipeListeners.Add([this](const Brisolen::UI::SwipeEventData& ev) { OnEndSwipe(ev); });
    // Leaving here keeps the pool empty although the swipe listeners are already attached; CanDraw
    // then refuses every position.
    if (!Brisolen::Zarlo::LogDataProblems(*this, *this)) return;
    m_renderers.reserve(static_cast<std::size_t>(m_maxCapacity));
    for (int i = 0; i < m_maxCapacity; ++i) CreateRenderer(m_reference);
    // Taken once, so a later resize of the area does not alter where drawing is allowed.
    m_areaHalfSize = m_canvasArea->RectSize() * 0.5f;
}

void DrawCanvas::CheckData(std::vector<Brisolen::Zarlo::DataProblem>& out) const {
    Brisolen::Zarlo::CheckDotStock(m_canvasArea, m_reference, m_maxCapacity, out);
}

void DrawCanvas::CreateRenderer(Platform::Image* img) {
    m_renderers.push_back(Brisolen::Zarlo::AddDot(img, m_canvasArea, m_renderers.empty()));
}

bool DrawCanvas::CanDraw(Platform::Vector3 pos) const {
    if (m_renderers.empty()) return false;
    const Platform::Vector2 local = GetRect()->ScreenPointToLocalPoint({pos.x, pos.y});
    return std::abs(local.x) <= m_areaHalfSize.x && std::abs(local.y) <= m_areaHalfSize.y;
}

void DrawCanvas::Draw(Platform::Vector3 pos) {
    if (!CanDraw(pos)) return;
    const int count = static_cast<int>(m_renderers.size());
    // With three dots, the fourth draw finds index 3: it reuses slot 0 when recycling, otherwise
    // slot 2, so the last dot keeps moving.
    if (m_curIdx >= count) m_curIdx = m_isRecycleable ? 0 : count - 1;
    Platform::Image* dot = m_renderers[static_cast<std::size_t>(m_curIdx)];
    // A screen-space canvas: world and screen coordinates coincide.
    dot->Owner()->GetRect()->SetWorldPosition({pos.x, pos.y});
    Ext::SetSize(dot->Owner()->GetRect(), m_size);
    dot->Owner()->SetActive(true);
    ++m_curIdx;
    // After a wrap m_curIdx drops to 1 while all the dots are still visible; the maximum keeps
    // them all in the save.
    m_shown = std::max(m_shown, m_curIdx);
    m_changed = true;
}

void DrawCanvas::StoreDots() {
    if (!m_changed) return;
    m_changed = false;
    std::string text;
    // Dots are written in slot order, not drawing order, so the index is saved too and recycling
    // can resume at the right slot.
    for (int i = 0; i < m_shown; ++i)
        Brisolen::Zarlo::AppendMark(text, Ext::Pos(m_renderers[static_cast<std::size_t>(i)]->Owner()->GetRect()));
    Brisolen::Zarlo::SaveObjectData& data = Owner()->ObjectData();
    data.InsertPair(Brisolen::Zarlo::KVData(SaveKeys::CanvasDots + ComponentId(), text));
    data.InsertPair(Brisolen::Zarlo::KVData(SaveKeys::CanvasIndex + ComponentId(), m_curIdx));
}

void DrawCanvas::OnStartGame() {
    if (m_renderers.empty()) return;
    const Brisolen::Zarlo::SaveObjectData& data = Owner()->ObjectData();
    std::string text;
    if (!data.TryGetString(SaveKeys::CanvasDots + ComponentId(), text)) return;
    const std::vector<Brisolen::Zarlo::SavedMark> marks = Brisolen::Zarlo::ParseMarks(text);
    // Saved marks beyond the pool's size are dropped.
    const int count = static_cast<int>(std::min(marks.size(), m_renderers.size()));
    for (int i = 0; i < count; ++i) {
        Platform::ElementRect* rt = m_renderers[static_cast<std::size_t>(i)]->Owner()->GetRect();
        Ext::SetPos(rt, marks[static_cast<std::size_t>(i)].pos);
        Ext::SetSize(rt, m_size);
        rt->Owner()->SetActive(true);
    }
    m_shown = count;
    int idx = count;
    // An index equal to count is valid: it means the next free slot, or, when the pool is full,
    // one that Draw brings back into range. It is also the fallback when no index was saved.
    m_curIdx = data.TryGetInt(SaveKeys::CanvasIndex + ComponentId(), idx) ? std::clamp(idx, 0, count) : count;
}

}  // namespace Tanglepod::Nestwick
