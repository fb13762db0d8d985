#pragma once
// The gesture handler's callback types. Each listener list is multicast: callers add to it and
// the callbacks run in the order they were added (see Platform::Delegate).
#include "platform/Delegate.h"
#include "platform/Math.h"
#include "ui/SwipeEventData.h"

namespace Brisolen::UI {

// pos: where the click completed, screen pixels.
using OnTap = Platform::Delegate<Platform::Vector2>;
using OnStartSwipe = Platform::Delegate<const SwipeEventData&>;
using OnSwiping = Platform::Delegate<const SwipeEventData&>;
using OnEndSwipe = Platform::Delegate<const SwipeEventData&>;
using OnStartPress = Platform::Delegate<>;
// dt: the frame's delta time, seconds.
using OnPressing = Platform::Delegate<float>;
// totalPressTime: seconds from pointer down to pointer up, as counted by UpdateHandler.
using OnEndPress = Platform::Delegate<float>;

}  // namespace Brisolen::UI
