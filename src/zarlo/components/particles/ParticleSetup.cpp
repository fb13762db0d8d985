/*
 * Groundwork for making particles: checks the designer's data, turns one template into the wanted
 * number of objects, and gives an image a random sprite with its colour. MakeObjects uses the
 * template and its Image untested, and SetImage needs at least one sprite; a true result from
 * CanMake covers both.
 */
#include "zarlo/components/particles/ParticleSetup.h"

#include <algorithm>

#include "generic/ElementRectExtensions.h"
#include "platform/ElementRect.h"
#include "platform/Graphic.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "platform/World.h"

namespace Brisolen::Zarlo {

void ParticleSetup::CheckData(const std::vector<Platform::Sprite*>& sprites,
                              const Platform::SceneObject* particleTemplate, int total, std::vector<DataProblem>& out) {
    const std::string none = "no particles are made";
    if (sprites.empty()) out.push_back({"m_sprites", "is empty", none + "; give at least one sprite"});
    if (!particleTemplate) out.push_back({"m_template", "is not set", none + "; point it at the particle image"});
    else if (!particleTemplate->GetComponent<Platform::Image>())
        out.push_back({"m_template", "has no Image", none + "; give the template an Image"});
    if (total < 1) out.push_back({"m_total", "is " + std::to_string(total), none + "; set how many particles to make"});
}

bool ParticleSetup::CanMake(const std::vector<Platform::Sprite*>& sprites,
                            const Platform::SceneObject* particleTemplate, int total) {
    // Runs the same rules as the report, so what is reported and what is refused cannot drift
    // apart.
    std::vector<DataProblem> problems;
    CheckData(sprites, particleTemplate, total, problems);
    return problems.empty();
}

std::vector<Platform::SceneObject*> ParticleSetup::MakeObjects(Platform::SceneObject* particleTemplate,
                                                               Platform::SceneObject* parent, int count) {
    std::vector<Platform::SceneObject*> objects;
    // A negative count cast straight to size_t would ask for a huge block; here it reserves
    // nothing and the result is empty.
    objects.reserve(static_cast<std::size_t>(std::max(count, 0)));
    // A prefab template is shared by every scene that names it: it is copied, never taken.
    for (int i = 0; i < count; ++i)
        objects.push_back(i == 0 && particleTemplate->IsLive()
                              ? particleTemplate
                              : Platform::World::Current()->Instantiate(*particleTemplate, parent, false));
    // Waits until every copy exists: a live template is itself object 0, and changing it earlier
    // would change what later copies are made from.
    for (int i = 0; i < count; ++i) {
        Platform::SceneObject* obj = objects[static_cast<std::size_t>(i)];
        obj->SetName("particle" + std::to_string(i));
        if (obj->Parent() != parent) obj->GetRect()->SetParent(parent->GetRect(), false);
        obj->GetComponent<Platform::Image>()->SetCatchesTouches(false);
    }
    return objects;
}

void ParticleSetup::SetImage(Platform::Image* image, const std::vector<Platform::Sprite*>& sprites,
                             const std::vector<Platform::Color>& colors, float nativeSizeRatio, Random& rand, int min,
                             int max) {
    const int count = static_cast<int>(sprites.size());
    // max is exclusive, and the range keeps at least one index: with five sprites, 3 and 3 become
    // 3 and 4, while 7 and 9 become 4 and 5.
    min = std::clamp(min, 0, count - 1);
    max = std::clamp(max, min + 1, count);
    const auto index = static_cast<std::size_t>(rand.Next(min, max));
    image->SetSprite(sprites[index]);
    image->SetNativeSize();
    if (nativeSizeRatio > 0.f) ElementRectExtensions::MultiplySize(image->GetRect(), nativeSizeRatio);
    // Colours pair with sprites by index; a sprite beyond the end of the list leaves the image's
    // colour alone.
    if (index >= colors.size()) return;
    const Platform::Color& c = colors[index];
    const float dr = c.r - 1.f, dg = c.g - 1.f, db = c.b - 1.f, da = c.a - 1.f;
    // A squared distance from white below 1e-10 counts as no tint, so the image keeps the colour
    // it has.
    if (dr * dr + dg * dg + db * db + da * da >= 1e-10f) image->SetColor(c);
}

}  // namespace Brisolen::Zarlo
