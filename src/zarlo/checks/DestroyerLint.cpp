/*
 * Finds destroyer rules whose tween id matches no tween under the given roots. A first pass over
 * the trees gathers the tween ids and the destroyers, and a second compares them.
 */
#include "zarlo/checks/DestroyerLint.h"

#include <string>

#include "generic/StringExt.h"
#include "tween/ITween.h"
#include "zarlo/components/ZrlDestroyer.h"

namespace Brisolen::Zarlo {

namespace {

// Depth first, an object's own components before its children, which gives the findings their tree
// order. The destroyer pointers are borrowed from the tree.
void Collect(Platform::SceneObject* go, std::vector<std::string>& tweenIds, std::vector<ZrlDestroyer*>& destroyers) {
    for (const auto& c : go->Components()) {
        if (auto* tween = dynamic_cast<Tween::ITween*>(c.get())) tweenIds.push_back(tween->TweenId());
        if (auto* d = dynamic_cast<ZrlDestroyer*>(c.get())) destroyers.push_back(d);
    }
    for (const auto& child : go->Children()) Collect(child.get(), tweenIds, destroyers);
}

}  // namespace

std::vector<RoomLintFinding> LintDestroyerTweens(const std::vector<Platform::SceneObject*>& roots) {
    std::vector<std::string> tweenIds;
    std::vector<ZrlDestroyer*> destroyers;
    // All roots are gathered before anything is compared, so a destroyer may name a tween under a
    // later root.
    for (Platform::SceneObject* root : roots) Collect(root, tweenIds, destroyers);
    std::vector<RoomLintFinding> findings;
    for (ZrlDestroyer* d : destroyers)
        for (std::size_t i = 0; i < d->m_destroyEvs.size(); ++i) {
            const std::string& id = d->m_destroyEvs[i].m_destroyTweenId;
            // An empty id asks for the built-in shrink, so there is nothing to look up.
            if (id.empty()) continue;
            bool found = false;
            for (const std::string& t : tweenIds)
                if (StringExt::IsEqual(t, id)) {
                    found = true;
                    break;
                }
            if (!found)
                findings.push_back({false, d->OwnerObject()->Path(),
                                    "ZrlDestroyer.m_destroyEvs[" + std::to_string(i) + "].m_destroyTweenId",
                                    "no tween in the room has the id \"" + id +
                                        "\"; a swallowed object would not shrink away but stay in view (clear the id "
                                        "for the built-in shrink)"});
        }
    return findings;
}

}  // namespace Brisolen::Zarlo
