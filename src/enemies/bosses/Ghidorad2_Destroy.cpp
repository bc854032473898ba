/*
 * Turns a knock-down into either a second life or the final death, and keeps skin and life count
 * in step. Start hooks the knock-down, Init sets two lives, and OnKnockDown picks the routine by
 * m_healthy, which the fire skills also read through Healthy() to decide whether they may attack.
 */
#include "enemies/bosses/Ghidorad2_Destroy.h"

#include "battle/core/Base_Healthy.h"
#include "battle/state/IBattleServices.h"
#include "battle/state/Timer.h"
#include "enemies/bosses/BossBattle.h"
#include "enemies/bosses/Ghidorad2.h"
#include "platform/Time.h"
#include "platform/anim/TrackEntry.h"
#include "shell/BaseAnimate.h"

#include <algorithm>

namespace lw {

void Ghidorad2_Skin::Awake() {
    if (!animate)
        animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void Ghidorad2_Skin::SetSkin(int index) {
    if (BaseAnimate* a = animate.Get(); a && index >= 0 && size_t(index) < skins.size())
        a->SetSkin(skins[size_t(index)]);
    for (size_t j = 0; j < bloods.size(); ++j)
        if (GameObject* blood = bloods[j].Get())
            blood->SetActive(int(j) == index);
}

void Ghidorad2_Destroy::Awake() {
    if (!animate)
        animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
    if (!base_Healthy)
        base_Healthy = Handle<Base_Healthy>(gameObject()->GetComponent<Base_Healthy>());
    if (!skin)
        skin = Handle<Ghidorad2_Skin>(gameObject()->GetComponent<Ghidorad2_Skin>());
}

void Ghidorad2_Destroy::Start() {
    Base_Healthy* h = base_Healthy.Get();
    if (!h || m_subscribed)
        return;
    m_subscribed = true;
    Handle<Ghidorad2_Destroy> self(this);
    // The callback holds a handle instead of a bare pointer, so a knock-down after this component
    // is gone does nothing.
    h->onKnockedDown.Add(this, [self] {
        if (Ghidorad2_Destroy* d = self.Get())
            d->OnKnockDown();
    });
}

void Ghidorad2_Destroy::Init() {
    SetHealthy(2);
}

void Ghidorad2_Destroy::SetHealthy(int lives) {
    m_healthy = lives;
    // Lives 1 and 0 share skin 1, so the look stays the same when IEDestroy sets 0.
    if (Ghidorad2_Skin* s = skin.Get())
        s->SetSkin(lives == 2 ? 0 : 1);
}

void Ghidorad2_Destroy::OnKnockDown() {
    if (m_healthy == 2)
        StartCoroutine(IERevival());
    else if (m_healthy == 1)
        StartCoroutine(IEDestroy());
    else
        return;
    BattleServices().PlaySound(sound);
}

Routine Ghidorad2_Destroy::IERevival() {
    RecordBossPhase(Ghidorad2::kBossName, "lifeLost");
    BaseAnimate* a = animate.Get();
    TrackEntry* entry = a && !stateHit.empty() ? a->ForceAnimation(stateHit, 3, 1) : nullptr;
    if (entry)
        co_await WaitForSeconds{entry->animationDuration()};
    // The count drops before the health refills, so the next knock-down of the refilled dragon
    // leads to IEDestroy.
    SetHealthy(1);
    if (Base_Healthy* h = base_Healthy.Get())
        h->Init();
    RecordBossPhase(Ghidorad2::kBossName, "recovered");
}

Routine Ghidorad2_Destroy::IEDestroy() {
    Timer::Stop();
    if (BaseAnimate* a = animate.Get()) {
        // Clips on the other tracks would otherwise go on playing along with the death clip.
        a->ClearTracks();
        TrackEntry* entry = stateDie.empty() ? nullptr : a->SetAnimation(stateDie, 3, false);
        if (entry)
            co_await WaitForSeconds{entry->animationDuration()};
    }
    SetHealthy(0);
    co_await WaitForSeconds{kWaitDead};
    for (float alpha = 1; alpha > 0;) {
        // Clamped so the alpha never goes below 0: frames of 0.4 s give 0.6, 0.2, 0.
        alpha = std::max(0.f, alpha - Time::deltaTime());
        if (BaseAnimate* a = animate.Get())
            a->SetAlpha(alpha);
        if (alpha > 0)
            co_await WaitNextFrame{};
    }
    // Restored before the despawn, or the skeleton would still be transparent if shown again.
    if (BaseAnimate* a = animate.Get())
        a->SetAlpha(1);
    DespawnBoss(gameObject());
}

} // namespace lw
