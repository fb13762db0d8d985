/*
 * Hooks a button's down, up and click events at Awake and forwards each to a handler found by
 * walking up the scene tree. The lookup runs anew for each event, so moving the button under
 * another prompt redirects it without further setup.
 */
#include "monetization/PromptButton.h"

#include "generic/PointerTriggerExt.h"
#include "platform/DesignerError.h"
#include "platform/Log.h"
#include "platform/PointerEvents.h"
#include "scene/ComponentRegistry.h"

BRISOLEN_REGISTER_COMPONENT(Brisolen::Monetization::PromptButton)

namespace Brisolen::Monetization {

using Platform::PointerEventType;

IPromptButtonHandler* PromptButton::Handler() const {
    // The walk starts at the button's own object, so a handler there wins over one on a parent; on
    // one object the first in component order wins. Null means the root was passed without a
    // match.
    for (Platform::SceneObject* o = Owner(); o; o = o->Parent())
        for (auto& c : o->Components())
            if (auto* h = dynamic_cast<IPromptButtonHandler*>(c.get())) return h;
    return nullptr;
}

void PromptButton::Awake() {
    // A trigger already on the object is reused and gets these listeners too; one is added only if
    // none is there.
    auto* trigger = Owner()->GetComponent<Platform::PointerEventTrigger>();
    if (!trigger) trigger = Owner()->AddComponent<Platform::PointerEventTrigger>();
    // Only a tap reports a button that nothing handles, so the mistake is logged once a tap.
    auto on = [this, trigger](PointerEventType type, auto call) {
        PointerTriggerExt::AddPointerTriggerListener(
            trigger, type,
            [this, call, type](const Platform::PointerEventData&) {
                if (IPromptButtonHandler* h = Handler()) call(*h);
                else if (type == PointerEventType::PointerClick)
                    Platform::ReportDesignerError(
                        *this, "m_action", "no prompt above the button handles \"" + m_action + "\"",
                        "place the button below a prompt (the gate, the rate or the privacy prompt)");
            },
            this);
    };
    on(PointerEventType::PointerDown, [this](IPromptButtonHandler& h) { h.OnPromptButtonDown(Owner()->GetRect()); });
    on(PointerEventType::PointerUp, [this](IPromptButtonHandler& h) { h.OnPromptButtonUp(Owner()->GetRect()); });
    on(PointerEventType::PointerClick,
       [this](IPromptButtonHandler& h) { h.OnPromptButton(m_action, Owner()->GetRect()); });
}

}  // namespace Brisolen::Monetization
