#pragma once
// A screen as its view manager sees it.
#include <vector>

#include "tween/ITween.h"
#include "ui/ViewData.h"

namespace Brisolen::UI {

class IView {
public:
    virtual ~IView() = default;
    virtual const ViewData& GetViewData() const = 0;
    // Every tween that may show or hide the screen.
    virtual const std::vector<Tween::ITween*>& Tweens() const = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
};

}  // namespace Brisolen::UI
