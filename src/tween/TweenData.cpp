/*
 * Each enum's name and number table is built on the first call and shared by reference from then
 * on.
 */
#include "tween/TweenData.h"

namespace Brisolen::Tween {

const Platform::EnumInfo& EnumInfoOf(TweenType) {
    static const Platform::EnumInfo info{"TweenType", {{"To", 0}, {"By", 1}}};
    return info;
}

const Platform::EnumInfo& EnumInfoOf(Loop) {
    static const Platform::EnumInfo info{"Loop", {{"Restart", 0}, {"Yoyo", 1}}};
    return info;
}

}  // namespace Brisolen::Tween
