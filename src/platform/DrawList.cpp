/*
 * Flattens the scene trees into a list of graphics in draw order and finds the graphic under a
 * screen point. Walk carries opacity, clip and touch blocking down from each root in a state
 * passed by value. HitTestGraphic reads the same list backwards through one static cache, which is
 * rebuilt when the world, the geometry version or the frame number differs from the last query.
 */
#include "platform/DrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/Canvas.h"
#include "platform/ElementRect.h"
#include "platform/Graphic.h"
#include "platform/SceneObject.h"
#include "platform/World.h"

namespace Platform {

namespace {

// Smallest upright box around the element's four corners. A rotated element gets a box larger than
// itself: a 100 by 100 square turned by 45 degrees gives about 141 by 141.
Rect WorldAabb(const ElementRect& r) {
    Vector2 c[4];
    r.WorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Rectangles that do not meet give size 0, not a negative one: x spans 0..10 and 20..30 give x0 =
// 20, x1 = 10 and width 0.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// What an object inherits from those above it. Walk takes it by value, so a change reaches the
// object's descendants but not its siblings.
struct WalkState {
    float alpha = 1.f;
    bool clipped = false;
    Rect clip;
    bool blocked = false;
    int canvasOrder = 0;
};

void Walk(SceneObject* obj, WalkState st, std::vector<DrawItem>& out) {
    // Skips the whole subtree, so children of an inactive object are left out whatever their own
    // state.
    if (!obj->Active()) return;
    // The groups first: an object's own graphics take its opacity, whatever the order.
    bool hasGraphic = false, hasMask = false;
    for (auto& c : obj->Components()) {
        Component* comp = c.get();
        if (!comp->enabled) continue;
        switch (comp->Role()) {
            case DrawRole::OpacityGroup: {
                const auto* g = static_cast<OpacityGroup*>(comp);
                // Groups multiply down the tree: 0.5 inside 0.5 draws at 0.25. Blocking is only
                // ever switched on, so a group further down cannot lift it.
                st.alpha *= g->alpha;
                if (!g->blocksTouches) st.blocked = true;
                break;
            }
            case DrawRole::Image:
            case DrawRole::Text: hasGraphic = true; break;
            case DrawRole::RectMask: hasMask = true; break;
            case DrawRole::None: break;
        }
    }
    if (hasGraphic)
        for (auto& c : obj->Components())
            if (const DrawRole role = c->Role(); (role == DrawRole::Image || role == DrawRole::Text) && c->enabled)
                out.push_back(
                    {static_cast<Graphic*>(c.get()), st.alpha, st.clipped, st.clip, st.blocked, st.canvasOrder});
    // Applied after the object's own graphics are stored, so a mask clips its descendants and not
    // the graphics beside it. Nested masks can only shrink the clip. As the clip is an upright
    // box, a rotated mask cuts to its bounding box.
    if (hasMask) {
        const Rect r = WorldAabb(*obj->GetRect());
        st.clip = st.clipped ? Intersect(st.clip, r) : r;
        st.clipped = true;
    }
    for (std::size_t i = 0; i < obj->ChildCount(); ++i) Walk(obj->Child(i), st, out);
}

struct RootRef {
    SceneObject* obj;
    int order;
    int seq;
};

}  // namespace

void CollectDrawList(World& world, std::vector<DrawItem>& out) {
    out.clear();
    std::vector<RootRef> roots;
    int seq = 0;
    auto add = [&](ObjectList& list) {
        for (auto& o : list.Objects()) {
            // Only a canvas on the root itself sets the order; a root without one counts as 0.
            Canvas* c = o->GetComponent<Canvas>();
            roots.push_back({o.get(), c ? c->drawOrder : 0, seq++});
        }
    };
    // The active scene goes in before the kept objects, and the stable sort preserves that, so at
    // equal order kept objects are drawn later, on top.
    add(world.Scenes().ActiveScene());
    add(world.Scenes().Kept());
    std::stable_sort(roots.begin(), roots.end(), [](const RootRef& a, const RootRef& b) { return a.order < b.order; });
    for (auto& r : roots) {
        WalkState st;
        st.canvasOrder = r.order;
        Walk(r.obj, st, out);
    }
}

namespace {

// Hittable graphics in hit priority order, bucketed in a uniform screen grid.
struct HitCache {
    // These three form the cache key. The world starts as null, so the first query always builds.
    // With the frame number in the key, a change that does not bump the geometry version is still
    // picked up on the next frame.
    unsigned long long version = 0;
    long long frame = -1;
    const World* world = nullptr;
    struct Entry {
        Graphic* graphic;
        Affine2D inverse;
        Rect local;
        bool clipped;
        Rect clip;
    };
    std::vector<Entry> entries;
    static constexpr int kCells = 32;
    float x0 = 0, y0 = 0, cellW = 1, cellH = 1;
    std::vector<std::vector<int>> cells;  // kCells x kCells, row by row: indices into entries
    std::vector<DrawItem> scratch;

    // cx and cy are clamped to [0, kCells).
    static std::size_t Cell(int cx, int cy) { return static_cast<std::size_t>(cy * kCells + cx); }

    void Build(World& w) {
        CollectDrawList(w, scratch);
        entries.clear();
        cells.assign(kCells * kCells, {});
        x0 = 0.f;
        y0 = 0.f;
        // At least one pixel per cell, so that a screen of size 0 causes no division by zero.
        cellW = std::max(1.f, static_cast<float>(w.ScreenWidth()) / kCells);
        cellH = std::max(1.f, static_cast<float>(w.ScreenHeight()) / kCells);
        std::vector<Rect> boxes;
        // Reverse draw order: the last drawn is hit first.
        for (auto it = scratch.rbegin(); it != scratch.rend(); ++it) {
            if (!it->graphic->catchesTouches || it->touchBlocked) continue;
            ElementRect* r = it->graphic->GetRect();
            Rect box = WorldAabb(*r);
            // Only the visible part decides the cells, which keeps masked-out content out of most
            // lists.
            if (it->clipped) box = Intersect(box, it->clip);
            entries.push_back({it->graphic, r->WorldMatrix().Inverse(), r->LocalRect(), it->clipped, it->clip});
            boxes.push_back(box);
        }
        // Indices are added in rising order, so each cell's list stays topmost first and Query can
        // stop at its first match.
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const Rect& b = boxes[i];
            // With a width of 1280 a cell is 40 wide, so a box from x = 100 to 210 fills columns 2
            // to 5. Parts off the screen land in the border cells; Query clamps its point the same
            // way, so both sides agree.
            const int cx0 = ClampToInt(std::floor((b.x - x0) / cellW), 0, kCells - 1);
            const int cx1 = ClampToInt(std::floor((b.xMax() - x0) / cellW), 0, kCells - 1);
            const int cy0 = ClampToInt(std::floor((b.y - y0) / cellH), 0, kCells - 1);
            const int cy1 = ClampToInt(std::floor((b.yMax() - y0) / cellH), 0, kCells - 1);
            for (int cy = cy0; cy <= cy1; ++cy)
                for (int cx = cx0; cx <= cx1; ++cx) cells[Cell(cx, cy)].push_back(static_cast<int>(i));
        }
    }

    // The cell only narrows the candidates. The exact test takes the point into the element's
    // local space, so the empty corners of a rotated element's box do not count as hits.
    Graphic* Query(Vector2 p) const {
        if (cells.empty()) return nullptr;
        const int cx = ClampToInt(std::floor((p.x - x0) / cellW), 0, kCells - 1);
        const int cy = ClampToInt(std::floor((p.y - y0) / cellH), 0, kCells - 1);
        for (int i : cells[Cell(cx, cy)]) {
            const Entry& e = entries[static_cast<std::size_t>(i)];
            if (e.clipped && !e.clip.Contains(p)) continue;
            if (e.local.Contains(e.inverse.Apply(p))) return e.graphic;
        }
        return nullptr;
    }
};

// One cache serves every world, so queries that alternate between two worlds rebuild it each time.
HitCache& Cache() {
    static HitCache cache;
    return cache;
}

}  // namespace

Graphic* HitTestGraphic(World& world, Vector2 screen) {
    HitCache& c = Cache();
    if (c.world != &world || c.version != GeometryVersion() || c.frame != world.FrameCount()) {
        c.Build(world);
        c.world = &world;
        c.version = GeometryVersion();
        c.frame = world.FrameCount();
    }
    return c.Query(screen);
}

}  // namespace Platform
