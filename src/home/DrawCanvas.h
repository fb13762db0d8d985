#pragma once
// A finger-painting area: while the child swipes over the object, dots appear under the finger,
// taken in turn from a fixed stock of dot images made once at room start. When the stock is used
// up it starts again from the first dot (recyclable) or keeps moving the last one to each new
// point. The painting is kept in the owner's record when a stroke ends and shown again on the
// next visit (a saveable owner keeps it across visits).
#include <vector>

#include "platform/Math.h"
#include "ui/SwipeEventData.h"
#include "zarlo/checks/IDataCheck.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Tanglepod::Nestwick {

class DrawCanvas : public Brisolen::Zarlo::ZrlComponentBase, public Brisolen::Zarlo::IDataCheck {
    BRISOLEN_COMPONENT(DrawCanvas)
public:
    Platform::ElementRect* m_canvasArea = nullptr;
    Platform::Image* m_reference = nullptr;
    Platform::Vector2 m_size{10.f, 10.f};
    int m_maxCapacity = 0;
    bool m_isRecycleable = false;

    void InitComponent(Brisolen::Core::ISceneStarter* sceneStarter,
                       Brisolen::Zarlo::IGameController* gameController) override;
    // Shows the kept painting again (the record is loaded by now).
    void OnStartGame() override;
    void CheckData(std::vector<Brisolen::Zarlo::DataProblem>& out) const override;
    // One dot at a screen point (z ignored), when it lies within the area.
    void Draw(Platform::Vector3 pos);

    virtual void OnStartSwipe(const Brisolen::UI::SwipeEventData&) {}
    virtual void OnSwiping(const Brisolen::UI::SwipeEventData& ev) { Draw({ev.Pos.x, ev.Pos.y, 0.f}); }
    // Keeps the painting in the owner's record.
    virtual void OnEndSwipe(const Brisolen::UI::SwipeEventData&) { StoreDots(); }

    const std::vector<Platform::Image*>& Dots() const { return m_renderers; }
    int CurrentIndex() const { return m_curIdx; }

    void VisitFields(Platform::FieldVisitor& v) override {
        v("m_canvasArea", m_canvasArea,
          "the paintable area: points within half its width and height of the centre take dots, which become its "
          "children");
        v("m_reference", m_reference, "the dot image (itself the first dot); it should not catch touches");
        v("m_size", m_size, "size given to a dot when it is placed, canvas units");
        v("m_maxCapacity", m_maxCapacity, "number of dots, made once at room start");
        v("m_isRecycleable", m_isRecycleable,
          "when all dots are used, start again from the first (else the last dot moves to each new point)");
    }

private:
    void CreateRenderer(Platform::Image* img);
    bool CanDraw(Platform::Vector3 pos) const;
    void StoreDots();

    std::vector<Platform::Image*> m_renderers;  // the stock, in creation order
    int m_curIdx = 0;                           // the next dot to use
    int m_shown = 0;                            // dots shown so far (always the first ones)
    bool m_changed = false;                     // painted since the painting was last kept
    Platform::Vector2 m_areaHalfSize{0.f, 0.f};
};

}  // namespace Tanglepod::Nestwick
