/*
 * InitComponent builds the pool, Draw hands out its dots through m_curIdx, and StoreDots and
 * OnStartGame carry the painting to and from the owner's record. Dots are used from the front, so
 * the first m_shown entries of m_renderers are the painted ones, and saving relies on that. An
 * empty pool marks a canvas that cannot paint, and the drawing and restoring code tests for it.
 */
#include "zarlo/components/ZrlCanvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "generic/ColorExt.h"
#include "generic/ElementRectExtensions.h"
#include "platform/ElementRect.h"
#include "platform/Graphic.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "scene/ComponentRegistry.h"
#include "zarlo/components/SavedMarks.h"
#include "zarlo/objects/ZrlObject.h"
#include "zarlo/persistence/SaveKeys.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlCanvas)

using Ext = ElementRectExtensions;

namespace {

// Equal within a millionth of the larger magnitude, and at least eight times the smallest float.
bool Approximately(float a, float b) {
    // Near 100 the tolerance is about 0.0001, so 100 and 100.00005 count as equal. The second term
    // keeps it above zero when both values are 0; otherwise the strict comparison below would call
    // them different.
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::denorm_min() * 8.f);
    return std::abs(b - a) < tolerance;
}

}  // namespace

void ZrlCanvas::InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) {
    ZrlComponentBase::InitComponent(sceneStarter, gameController);
    // Leaving here keeps m_renderers empty, which turns Draw and OnStartGame into no-ops and
    // spares AddDot a null reference or area.
    if (!LogDataProblems(*this, *this)) return;
    m_renderers.reserve(static_cast<std::size_t>(m_maxCapacity));
    for (int i = 0; i < m_maxCapacity; ++i) CreateRenderer(m_reference);
}

void CheckDotStock(const Platform::ElementRect* area, const Platform::Image* reference, int capacity,
                   std::vector<DataProblem>& out) {
    const char* fix = "the canvas has no dots: nothing is painted on it";
    if (!area) out.push_back({"m_canvasArea", "is not set", fix});
    if (!reference) out.push_back({"m_reference", "is not set", fix});
    if (capacity <= 0) out.push_back({"m_maxCapacity", "is " + std::to_string(capacity) + ", not above 0", fix});
}

// Needs a non-null reference and area. The call with isFirst set moves the reference itself under
// the area, so later copies are made from a dot that is already hidden and in place.
Platform::Image* AddDot(Platform::Image* reference, Platform::ElementRect* area, bool isFirst) {
    Platform::SceneObject* ref = reference->Owner();
    Platform::Image* dot = reference;
    if (!isFirst) {
        Platform::SceneObject* copy = Platform::World::Current()->Instantiate(*ref, ref->Parent(), false);
        copy->SetName(ref->Name());
        dot = copy->GetComponent<Platform::Image>();
    }
    Platform::ElementRect* rt = dot->Owner()->GetRect();
    rt->SetAnchoredPosition({0.f, 0.f});
    rt->SetParent(area, true);
    dot->Owner()->SetActive(false);
    return dot;
}

void ZrlCanvas::CheckData(std::vector<DataProblem>& out) const {
    CheckDotStock(m_canvasArea, m_reference, m_maxCapacity, out);
}

void ZrlCanvas::CreateRenderer(Platform::Image* img) {
    // The pool is empty only for the first call, which makes the reference dot 0.
    m_renderers.push_back(AddDot(img, m_canvasArea, m_renderers.empty()));
}

bool ZrlCanvas::CanDraw(Platform::Vector2 pos) const {
    for (const Platform::Image* dot : m_renderers) {
        const Platform::Vector2 at = dot->Owner()->GetRect()->WorldPosition();
        // Both axes must agree; a point straight above an existing dot is still painted.
        if (Approximately(at.x, pos.x) && Approximately(at.y, pos.y)) return false;
    }
    return true;
}

void ZrlCanvas::Place(Platform::Image* dot, const Platform::Color& color) const {
    // The size comes from m_size each time and is not part of the saved marks, so a restored
    // painting takes the present size.
    Ext::SetSize(dot->Owner()->GetRect(), m_size);
    dot->SetColor(color);
    dot->Owner()->SetActive(true);
}

void ZrlCanvas::Draw(Platform::Vector2 pos, const Platform::Color& color) {
    if (m_renderers.empty() || !CanDraw(pos)) return;
    const int count = static_cast<int>(m_renderers.size());
    // The wrap happens at the next draw, not when the last dot is used. With 3 dots, m_curIdx is 3
    // after three draws; the fourth uses dot 0 when recycling, otherwise dot 2 again.
    if (m_curIdx >= count) m_curIdx = m_isRecycleable ? 0 : count - 1;
    Platform::Image* dot = m_renderers[static_cast<std::size_t>(m_curIdx)];
    dot->Owner()->GetRect()->SetWorldPosition(pos);
    Place(dot, color);
    ++m_curIdx;
    // After a wrap m_curIdx is small again, but the older dots remain visible, so m_shown may only
    // grow.
    m_shown = std::max(m_shown, m_curIdx);
    m_changed = true;
}

void ZrlCanvas::StoreDots() {
    if (!m_changed) return;
    m_changed = false;
    std::string text;
    for (int i = 0; i < m_shown; ++i) {
        const Platform::Image* dot = m_renderers[static_cast<std::size_t>(i)];
        AppendMark(text, Ext::Pos(dot->Owner()->GetRect()), ColorExt::ColorToHex(ColorExt::ToColor32(dot->GetColor())));
    }
    SaveObjectData& data = Owner()->ObjectData();
    data.InsertPair(KVData(SaveKeys::CanvasDots + ComponentId(), text));
    // Once the pool has wrapped, the next index can no longer be told from the number of marks, so
    // it is saved separately.
    data.InsertPair(KVData(SaveKeys::CanvasIndex + ComponentId(), m_curIdx));
}

void ZrlCanvas::OnStartGame() {
    if (m_renderers.empty()) return;
    const SaveObjectData& data = Owner()->ObjectData();
    std::string text;
    if (!data.TryGetString(SaveKeys::CanvasDots + ComponentId(), text)) return;
    const std::vector<SavedMark> marks = ParseMarks(text);
    // The pool may be smaller than the saved painting; marks beyond it are dropped.
    const int count = static_cast<int>(std::min(marks.size(), m_renderers.size()));
    for (int i = 0; i < count; ++i) {
        Platform::Image* dot = m_renderers[static_cast<std::size_t>(i)];
        Ext::SetPos(dot->Owner()->GetRect(), marks[static_cast<std::size_t>(i)].pos);
        Place(dot, ColorExt::HexToColor(marks[static_cast<std::size_t>(i)].tag));
    }
    m_shown = count;
    // Without a saved index, painting goes on after the restored dots: 3 marks in a pool of 5 give
    // index 3, the fourth dot. A saved index is held within 0 to count, and count itself is
    // allowed because Draw handles an index at the end.
    int idx = count;
    if (data.TryGetInt(SaveKeys::CanvasIndex + ComponentId(), idx)) idx = std::clamp(idx, 0, count);
    else idx = count;
    m_curIdx = idx;
}

}  // namespace Brisolen::Zarlo
