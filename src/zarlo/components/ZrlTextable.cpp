/*
 * Rules are tried in list order and the first match sets its text and ends the search, so the
 * order of m_textEvs decides between overlapping rules.
 */
#include "zarlo/components/ZrlTextable.h"

#include "platform/Graphic.h"
#include "scene/ComponentRegistry.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlTextable)

bool ZrlTextable::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    ZrlComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const TextEv& rule : m_textEvs) {
        if (!rule.Matches(ev, scope, false)) continue;
        SetText(rule.m_text);
        return true;
    }
    return false;
}

void ZrlTextable::SetText(const std::string& txt) {
    // Without a text element a matched event still counts as handled.
    if (m_text) m_text->SetText(txt);
}

}  // namespace Brisolen::Zarlo
