/*
 * Makes a fixed set of particles at room start and runs them in cycles that events start and wind
 * down. InitComponent builds the set, OnReceiveEvent or OnLoaded begins a cycle through
 * OnParticleStart, and UpdateComponent drives it. The particles report back through
 * OnParticleStop, whose count decides when the cycle is over. Two flags carry the looping:
 * m_isLoop is the current state, which a stop event clears, and m_isRestartLoop keeps the
 * configured value, which the next start event restores.
 */
#include "zarlo/components/particles/ZrlParticleController.h"

#include <algorithm>

#include "generic/MathExtensions.h"
#include "platform/ElementRect.h"
#include "platform/Graphic.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "scene/ComponentRegistry.h"
#include "zarlo/components/particles/ParticleSetup.h"
#include "zarlo/components/particles/ZrlConfetti.h"
#include "zarlo/components/particles/ZrlDust.h"
#include "zarlo/components/particles/ZrlFallenLeaf.h"
#include "zarlo/components/particles/ZrlFireFlies.h"
#include "zarlo/components/particles/ZrlSplash.h"
#include "zarlo/components/particles/ZrlSpread.h"
#include "zarlo/components/particles/ZrlTwinkle.h"
#include "zarlo/objects/ZrlObject.h"
#include "zarlo/persistence/SaveKeys.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlParticleController)

const Platform::EnumInfo& EnumInfoOf(ZrlParticleController::ParticleType) {
    // Written out by hand, so a new kind needs an entry here with the enum's number, and a case in
    // AddParticleScript. The unnamed parameter only selects the overload.
    static const Platform::EnumInfo info{"ParticleType",
                                         {{"Confetti", 0},
                                          {"Dust", 1},
                                          {"Splash", 2},
                                          {"Spread", 3},
                                          {"Twinkle", 4},
                                          {"FallenLeaf", 5},
                                          {"FireFlies", 6},
                                          {"Circular", 7}}};
    return info;
}

namespace {

template <class Kind>
ZrlParticle* FindOrAdd(Platform::SceneObject* obj) {
    // A template that already carries this kind's component keeps it, so the object does not get a
    // second one.
    if (Kind* own = obj->GetComponent<Kind>()) return own;
    return obj->AddComponent<Kind>();
}

}  // namespace

void ZrlParticleController::InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) {
    ZrlComponentActive::InitComponent(sceneStarter, gameController);
    m_rand = MathExtensions::GetRandom();
    if (!m_area) m_area = GetRect();
    m_totalColor = m_colors.empty() ? -1 : static_cast<int>(m_colors.size());
    // Taken here, before a stop event can clear m_isLoop.
    m_isRestartLoop = m_isLoop;
    Platform::SceneObject* own = OwnerObject();
    LogDataProblems(*this, *this);
    // Circular has to be kept out: AddParticleScript returns null for it, and the loop uses the
    // result unchecked.
    if (m_type != ParticleType::Circular && ParticleSetup::CanMake(m_sprites, m_template, m_total)) {
        const int count = static_cast<int>(m_sprites.size());
        m_particles.reserve(static_cast<std::size_t>(m_total));
        for (Platform::SceneObject* obj : ParticleSetup::MakeObjects(m_template, own, m_total)) {
            ZrlParticle* particle = AddParticleScript(obj);
            // SetImage works on m_image, so it has to point at this particle's image before the
            // call.
            m_image = obj->GetComponent<Platform::Image>();
            SetImage(0, count);
            particle->InitParticle(this, m_area);
            m_particles.push_back(particle);
        }
    }
    own->SetActive(false);
}

ZrlParticle* ZrlParticleController::AddParticleScript(Platform::SceneObject* obj) {
    // There is no default case, so a compiler that checks enum switches can point out a kind that
    // was left out.
    switch (m_type) {
        case ParticleType::Confetti: return FindOrAdd<ZrlConfetti>(obj);
        case ParticleType::Dust: return FindOrAdd<ZrlDust>(obj);
        case ParticleType::Splash: return FindOrAdd<ZrlSplash>(obj);
        case ParticleType::Spread: return FindOrAdd<ZrlSpread>(obj);
        case ParticleType::Twinkle: return FindOrAdd<ZrlTwinkle>(obj);
        case ParticleType::FallenLeaf: return FindOrAdd<ZrlFallenLeaf>(obj);
        case ParticleType::FireFlies: return FindOrAdd<ZrlFireFlies>(obj);
        case ParticleType::Circular: break;
    }
    return nullptr;
}

void ZrlParticleController::SetImage(int min, int max) {
    ParticleSetup::SetImage(m_image, m_sprites, m_colors, m_nativeSizeRatio, m_rand, min, max);
}

bool ZrlParticleController::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    ZrlComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    if (m_onStartParticleEv.Matches(ev, scope, false)) {
        // An earlier stop event may have cleared the flag; without this a looping effect would
        // play only one cycle after its first stop.
        m_isLoop = m_isRestartLoop;
        OnParticleStart();
        if (m_isLoop) KeepRunning(true);
        return true;
    }
    if (m_onStopParticleEv.Matches(ev, scope, false)) {
        // Nothing is hidden here. The particles finish their cycle, and the object goes once the
        // last of them is counted in OnParticleStop.
        m_isLoop = false;
        KeepRunning(false);
        return true;
    }
    for (const LimitSpriteSelectionEv& limit : m_limitSpriteSelectionEvs) {
        // The first entry that matches is applied and ends the search, so the order of the list
        // matters when several match the same event.
        if (!limit.Matches(ev, scope, false)) continue;
        for (ZrlParticle* p : m_particles) {
            // The included end becomes an excluded one. With 5 sprites, 1 to 2 draws from [1, 3),
            // and 1 to 9 is cut to [1, 5), which is indexes 1 to 4. Each particle draws for
            // itself.
            m_image = p->Owner()->GetComponent<Platform::Image>();
            // Clamped before the + 1 so that no designer number overflows.
            SetImage(limit.m_limitStart, std::min(limit.m_limitEnd, static_cast<int>(m_sprites.size()) - 1) + 1);
        }
        return true;
    }
    return false;
}

void ZrlParticleController::KeepRunning(bool running) {
    // Tests the configured flag, not m_isLoop: a stop event has just cleared that one, and the "0"
    // would never be written.
    if (!m_isRestartLoop) return;  // an effect that plays once is over before any save
    // The component id keeps several controllers on one object apart. The "0" is written at the
    // stop event, not when the last particle ends, so a save made in between loads as stopped.
    Owner()->ObjectData().InsertPair(KVData(SaveKeys::ParticlesOn + ComponentId(), std::string(running ? "1" : "0")));
}

void ZrlParticleController::OnLoaded() {
    ZrlComponentActive::OnLoaded();
    std::string on;
    // Needs InitComponent to have run, for m_isRestartLoop and the particles. A missing key counts
    // as not running.
    if (!m_isRestartLoop || !Owner()->ObjectData().TryGetString(SaveKeys::ParticlesOn + ComponentId(), on) || on != "1")
        return;
    m_isLoop = true;
    OnParticleStart();
}

// Restarting mid-cycle needs the count at 0: with 10 particles and 4 already counted, a kept count
// would hide the object after 6 more reports, while others were still showing.
void ZrlParticleController::OnParticleStart() {
    if (m_particles.empty()) return;  // reported at room start
    OwnerObject()->SetActive(true);
    m_isAnimated = true;
    // Every particle starts over, so the count of a cycle cut short starts over too.
    m_totalDone = 0;
    for (ZrlParticle* p : m_particles) p->OnInitTimerShow();
}

void ZrlParticleController::UpdateComponent(float dt) {
    if (!IsActive() || !m_isAnimated) return;
    for (ZrlParticle* p : m_particles) p->UpdateParticle(dt);
}

void ZrlParticleController::OnParticleStop() {
    // Each particle may report once per cycle. With m_total 3 the first two reports return here
    // and the third ends the cycle; m_total is also the number of particles made.
    if (++m_totalDone < m_total) return;
    m_isAnimated = false;
    m_totalDone = 0;
    ParticlesDone();
}

void ZrlParticleController::ParticlesDone() {
    Platform::Log::Info("PARTICLE DONE");
    OwnerObject()->SetActive(false);
}

void ZrlParticleController::CheckData(std::vector<DataProblem>& out) const {
    if (m_type == ParticleType::Circular)
        out.push_back({"m_type", "is Circular, which ZrlCircularParticleController plays",
                       "no particles are made; rings take that controller"});
    ParticleSetup::CheckData(m_sprites, m_template, m_total, out);
    const int count = static_cast<int>(m_sprites.size());
    for (std::size_t i = 0; i < m_limitSpriteSelectionEvs.size(); ++i) {
        const LimitSpriteSelectionEv& limit = m_limitSpriteSelectionEvs[i];
        // An empty sprite list is skipped, as ParticleSetup::CheckData reports it already. With 5
        // sprites, 0 to 4 passes, while 2 to 5 (past the end) and 3 to 1 (reversed) are reported.
        if (count == 0 ||
            (limit.m_limitStart >= 0 && limit.m_limitEnd < count && limit.m_limitStart <= limit.m_limitEnd))
            continue;
        out.push_back({"m_limitSpriteSelectionEvs[" + std::to_string(i) + "]",
                       "sprites " + std::to_string(limit.m_limitStart) + " to " + std::to_string(limit.m_limitEnd) +
                           " are not all in the list of " + std::to_string(count),
                       "the nearest ones in it are used"});
    }
}

}  // namespace Brisolen::Zarlo
