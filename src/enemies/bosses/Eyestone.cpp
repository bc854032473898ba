/*
 * Runs the boss body as one long coroutine. The wave signal starts IEAction once, which plays the
 * rise, triggers the spawn fan-out and then loops, picking a ready part and waiting for its action
 * to finish. Awake fills the list of parts that the loop draws from.
 */
#include "enemies/bosses/Eyestone.h"

#include "battle/core/ObjectInit.h"
#include "battle/state/GamePlay_Data.h"
#include "battle/state/IBattleServices.h"
#include "enemies/bosses/BossBattle.h"
#include "enemies/bosses/EyestoneElement.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/anim/TrackEntry.h"
#include "shell/BaseAnimate.h"
#include "shell/PointerMove.h"

namespace lw {

void Eyestone::Awake() {
    if (!animate)
        animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
    std::vector<EyestoneElement*> found;
    gameObject()->GetComponentsInChildren<EyestoneElement>(found, true);
    elements.clear();
    for (EyestoneElement* e : found)
        elements.emplace_back(e);
    // Room for every part, so filling the list on each pick does not allocate.
    m_ready.reserve(elements.size());
    if (!pointerMove)
        pointerMove = Handle<PointerMove>(gameObject()->GetComponent<PointerMove>());
}

void Eyestone::Start() {
    if (BaseAnimate* a = animate.Get(); a && !stateIdleHide.empty())
        a->SetAnimation(stateIdleHide, 0, true);
    if (GamePlay_Data* data = GamePlay_Data::Instance())
        data->onWaveChanged.Add<&Eyestone::OnWaveChanged>(this);
}

void Eyestone::OnWaveChanged(int waveCurrent, int) {
    if (m_woke || waveCurrent != waveAction)
        return;
    // Latched before the coroutine starts, so a repeated signal for the same wave cannot start a
    // second attack loop.
    m_woke = true;
    StartCoroutine(IEAction());
}

void Eyestone::MoveDown() {
    if (PointerMove* move = pointerMove.Get())
        move->SetPoint(kMoveDownPoint);
}

Routine Eyestone::IEAction() {
    BattleServices().PlaySound("eyestone_appear");
    if (BaseAnimate* a = animate.Get()) {
        TrackEntry* entry = stateAppear.empty() ? nullptr : a->SetAnimation(stateAppear, 0, false);
        const float duration = entry ? entry->animationDuration() : 0;
        // A missing or zero-length clip skips the wait, and the boss goes straight on to its idle.
        if (duration > 0)
            co_await WaitForSeconds{duration};
    }
    // Looked up anew because the animation object may have gone during the wait.
    if (BaseAnimate* a = animate.Get(); a && !stateIdle.empty())
        a->SetAnimation(stateIdle, 0, true);
    if (ObjectInit* init = gameObject()->GetComponent<ObjectInit>())
        init->Init();
    RecordBossPhase(EyestoneElement::kBossName, "woke");
    co_await WaitForSeconds{Random::Game().Range(kWaitMin, kWaitMax)};
    for (;;) {
        // Rebuilt on each round: readiness changes during the waits, and raw pointers from an
        // earlier round may no longer be valid.
        m_ready.clear();
        for (const Handle<EyestoneElement>& h : elements)
            if (EyestoneElement* e = h.Get(); e && e->CanAction())
                m_ready.push_back(e);
        if (m_ready.empty()) {
            // This pause also hands control back to the frame loop; without it an empty list would
            // spin here forever.
            co_await WaitForSeconds{kRetry};
            continue;
        }
        EyestoneElement* chosen = m_ready[size_t(Random::Game().Range(0, int(m_ready.size())))];
        RecordBossAction(EyestoneElement::kBossName, chosen->gameObject()->name);
        co_await chosen->Action();
        co_await WaitForSeconds{Random::Game().Range(kWaitMin, kWaitMax)};
    }
}

} // namespace lw
