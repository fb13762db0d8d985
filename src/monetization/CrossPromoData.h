#pragma once
// The cross-promotion description: the studio's other apps as icons for the banner and for
// the popup, in display order. It is what the description address serves and what
// "crosspromo.txt" keeps:  {"banners": [{"img": "https://.../icon1.png?raw=1", "url": "market://..."}], "popups":
// [...]}
#include <string>
#include <vector>

namespace CrossPromo {

struct IconData {
    std::string img;  // web address of the icon image
    std::string url;  // the link opened when the icon is tapped
    bool operator==(const IconData&) const = default;

    template <class V>
    void Fields(V& v) {
        v("img", img, "web address of the icon image");
        v("url", url, "the link opened, through the parental gate, when the icon is tapped");
    }
};

struct CrossPromoPersisterData {
    std::vector<IconData> banners;
    std::vector<IconData> popups;

    template <class V>
    void Fields(V& v) {
        v("banners", banners, "the apps of the banner, in display order");
        v("popups", popups, "the apps of the popup, one at a time in this order");
    }
};

}  // namespace CrossPromo
