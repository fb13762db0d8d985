#pragma once
// A view of the cross promotion (the banner or the popup), driven by the manager.
namespace CrossPromo {

class CrossPromoPersister;

class ICrossPromoView {
public:
    virtual ~ICrossPromoView() = default;
    // Its scene object is active.
    virtual bool IsVisible() const = 0;
    virtual void InitView(CrossPromoPersister* persister, bool hideAdText) = 0;
    // Shows after delay seconds (0: now); a show already waiting is kept.
    virtual void Show(int delay) = 0;
    virtual void Hide() = 0;
    virtual void UpdateView(float dt) = 0;
    // One of its icons was tapped.
    virtual void OnIconPress() = 0;
};

}  // namespace CrossPromo
