#pragma once
// The whole game's child-directed switch (on by default; the studio layer sets it from its
// designer data). While it is on, every ad request is tagged as directed at children whatever
// a network's record says, the engine network's audience is the family one with
// non-behavioural user metadata, and a network that does not declare itself fit for
// children's apps is not used at all. Nothing in the ads layer reads, stores or sends a device
// or advertising identifier, switch or not.
#include <string>

namespace Brisolen::Monetization {

class ChildDirected {
public:
    static bool IsOn() { return s_on; }
    static void Set(bool on) { s_on = on; }
    // Whether a network may be created: always with the switch off; with it on only when it
    // is fit for children's apps, else logged ("<network> is not used in a child-directed app").
    static bool MayUse(const std::string& network, bool fitForChildren);

private:
    static inline bool s_on = true;
};

}  // namespace Brisolen::Monetization
