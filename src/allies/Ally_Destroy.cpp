/*
 * Runs a fallen ally's death as a small state machine. The knock-down signal starts the lying
 * phase, Update moves it on to fading and then to the despawn, and OnDestroyObject resets it for
 * reuse.
 */
#include "allies/Ally_Destroy.h"

#include "battle/core/Base_Healthy.h"
#include "battle/core/ObjectInit.h"
#include "battle/state/IBattleServices.h"
#include "data/GameSetup.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "shell/BaseAnimate.h"

#include <algorithm>

namespace lw {

void Ally_Destroy::Awake() {
    base_Healthy = Handle<Base_Healthy>(gameObject()->GetComponent<Base_Healthy>());
    animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void Ally_Destroy::Start() {
    if (Base_Healthy* h = base_Healthy.Get()) {
        Handle<Ally_Destroy> self(this);
        h->onKnockedDown.Add([self] {
            if (Ally_Destroy* d = self.Get())
                d->OnKnockedDown();
        });
    }
}

// A 1.2 s animation gives 4.2 s, or 19.2 s when the longer stage 1 delay applies.
float Ally_Destroy::LyingTime(float animationLength) const {
    float t = animationLength + kLying;
    if (delayMap1 && GameSetup::gameMode == GameMode::normal && GameSetup::stageSelect == 1)
        t += kLyingMap1;
    return t;
}

void Ally_Destroy::OnKnockedDown() {
    float length = 0;
    if (BaseAnimate* a = animate.Get()) {
        a->ClearTracks();
        if (!stateDies.empty()) {
            const std::string& die = stateDies[size_t(Random::Cosmetic().Range(0, int(stateDies.size())))];
            // Without a track entry `length` stays 0 and the body lies for the fixed time alone.
            if (TrackEntry* e = a->SetAnimation(die, 1, false))
                length = e->animationDuration();
        }
    }
    if (!sounds.empty())
        BattleServices().PlaySound(sounds[size_t(Random::Cosmetic().Range(0, int(sounds.size())))]);
    m_phase = Phase::lying;
    m_until = Time::time() + double(LyingTime(length));
    m_alpha = 1;
}

void Ally_Destroy::Update() {
    if (m_phase == Phase::lying) {
        // The small tolerance lets a frame that lands a rounding error short of the deadline count
        // as reaching it.
        if (Time::time() + 1e-4 < m_until)
            return;
        m_phase = Phase::fading;
        return;
    }
    if (m_phase != Phase::fading)
        return;
    // Alpha falls by the frame's seconds: at 0.02 s a frame, the fade takes about 50 frames.
    m_alpha = std::max(0.0f, m_alpha - Time::deltaTime());
    if (BaseAnimate* a = animate.Get())
        a->SetAlpha(m_alpha);
    if (m_alpha > 0)
        return;
    // Cleared before the despawn, so dying() is already false while the object is torn down.
    m_phase = Phase::none;
    if (ObjectInit* init = gameObject()->GetComponent<ObjectInit>())
        init->DestroyObject();
    else
        gameObject()->SetActive(false);
}

void Ally_Destroy::OnDestroyObject() {
    m_phase = Phase::none;
    m_alpha = 1;
    if (BaseAnimate* a = animate.Get()) {
        a->ClearTracks();
        a->SetAlpha(1);
    }
}

} // namespace lw
