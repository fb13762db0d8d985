/*
 * Mirrors an object's direct children and decides which language codes call for it.
 */
#include "locale/LocaleMirror.h"

#include "locale/LocaleCode.h"
#include "platform/ElementRect.h"
#include "platform/SceneObject.h"
#include "scene/ComponentRegistry.h"

namespace Brisolen::Locale {

void LocaleMirror::SetRightToLeft(bool rightToLeft) {
    // Negation undoes itself, so a repeated call must stop here: x 40 becomes -40, and a second
    // pass would bring back 40.
    if (rightToLeft == m_mirrored) return;
    m_mirrored = rightToLeft;
    for (const auto& child : Owner()->Children()) {
        Platform::ElementRect* rt = child->GetRect();
        const Platform::Vector2 p = rt->AnchoredPosition();
        rt->SetAnchoredPosition({-p.x, p.y});
    }
}

bool IsRightToLeft(const std::string& langId) { return langId == "ar"; }

}  // namespace Brisolen::Locale

BRISOLEN_REGISTER_COMPONENT(Brisolen::Locale::LocaleMirror)
