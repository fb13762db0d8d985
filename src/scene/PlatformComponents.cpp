// The platform's component types, for scene files. (The element rect is not one: every object
// has exactly one, given by the entry's "rect" key.)
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/Canvas.h"
#include "platform/Graphic.h"
#include "platform/PointerEvents.h"
#include "scene/ComponentRegistry.h"

BRISOLEN_REGISTER_COMPONENT(Platform::Canvas)
BRISOLEN_REGISTER_COMPONENT(Platform::CanvasScaler)
BRISOLEN_REGISTER_COMPONENT(Platform::Image)
BRISOLEN_REGISTER_COMPONENT(Platform::Text)
BRISOLEN_REGISTER_COMPONENT(Platform::OpacityGroup)
BRISOLEN_REGISTER_COMPONENT(Platform::RectMask)
BRISOLEN_REGISTER_COMPONENT(Platform::PointerEventTrigger)
BRISOLEN_REGISTER_COMPONENT(Platform::AudioPlayer)
BRISOLEN_REGISTER_COMPONENT(Platform::Animator)
