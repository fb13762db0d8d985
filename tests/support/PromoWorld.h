#pragma once
// A headless world whose engine carries the persisters, the make-believe system and the
// shipped cross promotion, its description served from a loopback server: two scenes, "zero"
// (build index 0) and "one", and a download at every scene change.
#include <memory>
#include <optional>
#include <string>

#include "monetization/CrossPromoManager.h"
#include "support/LoopbackServer.h"
#include "support/TestWorld.h"

namespace Testing {

// The bytes of a PNG of w x h pixels of one grey.
std::string PromoPng(int w, int h);

class PromoWorld {
public:
    // data: the data folder (kept between starts, as between launches of the game).
    PromoWorld(LoopbackServer& server, std::string data);
    ~PromoWorld();

    // A launch: a fresh world on the same data folder, in scene "zero", settled.
    void Start(bool ads = true);
    // Frames until the download run has ended, then past the 2 s delayed shows.
    void Settle();
    void Change(const char* scene);
    // The game's end: the world goes, the data folder stays.
    void Stop();
    // Icons of the banner that are on.
    int Shown() const;
    // The stored description ("crosspromo.txt"), or "" when there is none.
    std::string Stored() const;

    TestWorld& World() { return *m_world; }
    CrossPromo::CrossPromoManager* Manager() const { return m_manager; }
    const std::string& Data() const { return m_data; }

    // From the next Start on: each request's time limit (none: the usual), and whether
    // requests are refused.
    std::optional<long> timeoutMs;
    bool offline = false;

private:
    LoopbackServer& m_server;
    std::string m_data;
    std::unique_ptr<TestWorld> m_world;
    CrossPromo::CrossPromoManager* m_manager = nullptr;
};

}  // namespace Testing
