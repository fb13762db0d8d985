#pragma once
// A sheet to paint on: a fixed pool of dot images, made once at room start, of which each
// painted point shows one. When the pool is used up it starts again from the first dot
// (recyclable) or keeps moving the last one to the newest point. What is painted is saved in
// the owner's record (SaveKeys::CanvasDots, SaveKeys::CanvasIndex) when a stroke ends.
#include <vector>

#include "platform/Math.h"
#include "zarlo/checks/IDataCheck.h"
#include "zarlo/objects/IComponent.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Platform {
class Image;
}

namespace Brisolen::Zarlo {

// The dot stock of a painting surface: the problems that leave it without dots, and one more
// dot (the reference itself first, then copies named like it), hidden, at the area's centre.
void CheckDotStock(const Platform::ElementRect* area, const Platform::Image* reference, int capacity,
                   std::vector<DataProblem>& out);
Platform::Image* AddDot(Platform::Image* reference, Platform::ElementRect* area, bool isFirst);

class ZrlCanvas final : public ZrlComponentBase, public IUpdateableComponent, public IDataCheck {
    BRISOLEN_COMPONENT(ZrlCanvas)
public:
    Platform::ElementRect* m_canvasArea = nullptr;
    Platform::Image* m_reference = nullptr;
    Platform::Vector2 m_size{10.f, 10.f};
    int m_maxCapacity = 0;
    bool m_isRecycleable = false;

    // Makes the dot pool; reports a canvas that cannot have dots.
    void InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) override;
    void CheckData(std::vector<DataProblem>& out) const override;
    // Shows the saved painting again (the record is loaded by now).
    void OnStartGame() override;
    // One dot at a world position, unless a dot of the pool is already there.
    void Draw(Platform::Vector2 pos, const Platform::Color& color);
    void UpdateComponent(float) override {}
    // Writes the painting into the owner's record when something was painted since last time.
    void StoreDots();

    const std::vector<Platform::Image*>& Dots() const { return m_renderers; }
    int CurrentIndex() const { return m_curIdx; }
    Platform::ElementRect* Area() const { return m_canvasArea; }

    void VisitFields(Platform::FieldVisitor& v) override {
        v("m_canvasArea", m_canvasArea, "the drawing surface; dots become its children");
        v("m_reference", m_reference, "the dot template (itself the first dot); it should not catch touches");
        v("m_size", m_size, "size of every dot, canvas units");
        v("m_maxCapacity", m_maxCapacity, "number of dots, made once at room start");
        v("m_isRecycleable", m_isRecycleable,
          "when all dots are used, start again from the first (else the last dot follows the tip)");
    }

private:
    void CreateRenderer(Platform::Image* img);
    bool CanDraw(Platform::Vector2 pos) const;
    void Place(Platform::Image* dot, const Platform::Color& color) const;

    std::vector<Platform::Image*> m_renderers;  // the pool, in creation order
    int m_curIdx = 0;                           // the next dot to use
    int m_shown = 0;                            // dots shown so far (they are always the first ones)
    bool m_changed = false;                     // painted since the last StoreDots
};

}  // namespace Brisolen::Zarlo
