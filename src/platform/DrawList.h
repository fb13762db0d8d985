#pragma once
// The order in which graphics are drawn and hit, with what their groups and masks do to them.
// Draw order: root canvases by drawOrder (lowest first; equal orders keep scene order),
// then depth first, parent before children, siblings in order. Inactive objects and disabled
// graphics are left out.
#include <vector>

#include "platform/Math.h"

namespace Platform {

class Graphic;
class World;

struct DrawItem {
    Graphic* graphic = nullptr;
    float alpha = 1.f;          // product of the opacity groups above it
    bool clipped = false;       // inside at least one mask
    Rect clip;                  // screen-space intersection of its masks (when clipped)
    bool touchBlocked = false;  // under an opacity group with blocksTouches false
    int canvasOrder = 0;
};

// Fills out with every drawable graphic of the world, in draw order.
void CollectDrawList(World& world, std::vector<DrawItem>& out);

// The topmost graphic with catchesTouches whose rectangle contains the screen point, inside all
// of its masks and under no opacity group that blocks touches; none when nothing is hit.
// Results are cached until the geometry changes.
Graphic* HitTestGraphic(World& world, Vector2 screen);

}  // namespace Platform
