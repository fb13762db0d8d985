#pragma once
// Told of every screen's show and hide transitions.
#include <string>

#include "ui/ViewState.h"

namespace Brisolen::UI {

class IViewListener {
public:
    virtual ~IViewListener() = default;
    virtual void OnChangeVisibility(const std::string& viewId, ViewState state) = 0;
};

}  // namespace Brisolen::UI
