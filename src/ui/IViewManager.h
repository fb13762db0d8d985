#pragma once
// Knows a scene's screens by id and switches them, one transition group at a time.
#include <string>

#include "ui/IView.h"
#include "ui/IViewListener.h"
#include "ui/ViewState.h"

namespace Brisolen::UI {

class IViewManager {
public:
    virtual ~IViewManager() = default;
    // True while a show or hide transition plays.
    virtual bool IsTransitioning() const = 0;
    virtual void AddView(IView* view, bool isDefault) = 0;
    virtual void AddViewListener(IViewListener* listener) = 0;
    // Shows (flag true) or hides the screen with that exact id; false when nothing changed.
    virtual bool SwitchView(const std::string& viewId, bool flag) = 0;
    // Tells every listener.
    virtual void OnSwitchedView(const std::string& viewId, ViewState state) = 0;
    virtual void UpdateViewManager(float dt) = 0;
};

}  // namespace Brisolen::UI
