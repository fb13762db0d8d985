/*
 * Paints along the path of a dragged drawer. BeginInteraction picks the drawer, each update paints
 * while one is set, and ProcessInteraction clears it and has every canvas store its dots, touched
 * or not.
 */
#include "zarlo/controllers/ZrlDrawingController.h"

#include "generic/ElementRectExtensions.h"
#include "generic/RectExt.h"
#include "platform/ElementRect.h"
#include "zarlo/components/ZrlCanvas.h"
#include "zarlo/components/ZrlDrawer.h"
#include "zarlo/objects/ZrlObject.h"

namespace Brisolen::Zarlo {

void ZrlDrawingController::RetainComponent(IComponent* comp) {
    if (auto* c = dynamic_cast<ZrlCanvas*>(comp)) m_canvases.Add(c);
}

void ZrlDrawingController::BeginInteraction(ZrlObject* obj) {
    m_drawer = obj->ComponentSystem().GetComponent<ZrlDrawer>();
}

void ZrlDrawingController::ProcessInteraction(ZrlObject*) {
    // Dropping a thing without a drawer painted nothing, so nothing is stored.
    if (!m_drawer) return;
    m_drawer = nullptr;
    for (ZrlCanvas* c : m_canvases) c->StoreDots();
}

void ZrlDrawingController::UpdateController(float) {
    if (!m_drawer || !m_drawer->m_drawArea) return;
    // Both rectangles in screen pixels: the tip and the sheet meet where the child sees them meet.
    const Platform::Rect tip = ElementRectExtensions::RectOnScreen(m_drawer->m_drawArea);
    // Canvases that overlap under the tip each get a dot.
    for (ZrlCanvas* c : m_canvases)
        if (c->Area() && RectExt::Intersects(ElementRectExtensions::RectOnScreen(c->Area()), tip))
            c->Draw(m_drawer->m_drawArea->WorldPosition(), m_drawer->m_color);
}

}  // namespace Brisolen::Zarlo
