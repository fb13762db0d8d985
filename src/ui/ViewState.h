#pragma once
// Where a screen is in its show or hide transition; told to view listeners.
#include "platform/Fields.h"

namespace Brisolen::UI {

enum class ViewState { WillAppear = 0, DidAppear = 1, WillDisappear = 2, DidDisappear = 3 };

inline const Platform::EnumInfo& EnumInfoOf(ViewState) {
    static const Platform::EnumInfo info{
        "ViewState", {{"WillAppear", 0}, {"DidAppear", 1}, {"WillDisappear", 2}, {"DidDisappear", 3}}};
    return info;
}

}  // namespace Brisolen::UI
