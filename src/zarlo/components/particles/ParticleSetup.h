#pragma once
// What both particle controllers do alike when they make their particles: check that they
// can, make each particle's scene object from the template, and give its image a sprite.
#include <string>
#include <vector>

#include "generic/Random.h"
#include "platform/Math.h"
#include "zarlo/checks/IDataCheck.h"

namespace Platform {
class Image;
class SceneObject;
class Sprite;
}  // namespace Platform

namespace Brisolen::Zarlo {

class ParticleSetup {
public:
    // Appends why a controller with these fields would make no particles: no sprites, no
    // template, a template without an image, fewer than one particle.
    static void CheckData(const std::vector<Platform::Sprite*>& sprites, const Platform::SceneObject* particleTemplate,
                          int total, std::vector<DataProblem>& out);
    // Whether particles can be made from these (the same rules as CheckData).
    static bool CanMake(const std::vector<Platform::Sprite*>& sprites, const Platform::SceneObject* particleTemplate,
                        int total);
    // count particle objects under parent, named "particle" + index: the template itself for
    // index 0 when it lives in the scene, otherwise copies of it, all made before any of them
    // is set up (so that none inherits particle 0's sprite or tint). They keep their local
    // placement values and their images stop catching touches.
    static std::vector<Platform::SceneObject*> MakeObjects(Platform::SceneObject* particleTemplate,
                                                           Platform::SceneObject* parent, int count);
    // Gives image sprite number random [min, max) (clamped to the list) at its natural size,
    // times nativeSizeRatio when that is above 0, and the colour of that index when there is one
    // and it is not white.
    static void SetImage(Platform::Image* image, const std::vector<Platform::Sprite*>& sprites,
                         const std::vector<Platform::Color>& colors, float nativeSizeRatio, Random& rand, int min,
                         int max);
};

}  // namespace Brisolen::Zarlo
