/*
 * Plays the hand's strike animation and turns its events into the strike, the flash and the
 * hiding. Start subscribes once to the animation; Action then stores the callback and plays
 * stateAction, and OnEvent and OnComplete do the rest while it runs. Hide is the common end of the
 * animated path and of the fallback.
 */
#include "battle/items/MagicHand.h"

#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "platform/SceneInstance.h"
#include "platform/anim/TrackEntry.h"
#include "shell/BaseAnimate.h"

namespace lw {

MagicHand* MagicHand::Instance() {
    return SceneInstance<MagicHand>::Get();
}

void MagicHand::Awake() {
    SceneInstance<MagicHand>::Set(this);
}

void MagicHand::OnDestroy() {
    SceneInstance<MagicHand>::Clear(this);
}

BaseAnimate* MagicHand::Animate() const {
    GameObject* g = graphic.Get();
    return g ? g->GetComponentInChildren<BaseAnimate>(true) : nullptr;
}

void MagicHand::Start() {
    if (BaseAnimate* a = Animate()) {
        Handle<MagicHand> self(this);
        a->AddEvent([self](TrackEntry& e, const SkeletonEvent& ev) {
            if (MagicHand* s = self.Get())
                s->OnEvent(e.animationName(), ev.name);
        });
        a->AddComplete([self](TrackEntry& e) {
            if (MagicHand* s = self.Get())
                s->OnComplete(e.animationName());
        });
    }
}

void MagicHand::Action(std::function<void()> onAttack) {
    callback = std::move(onAttack);
    if (GameObject* g = graphic.Get())
        g->SetActive(true);
    if (GameObject* p = panel.Get())
        p->SetActive(true);
    BattleServices().PlaySound("magic_hand");
    BaseAnimate* a = Animate();
    TrackEntry* e = a && !stateAction.empty() ? a->ForceAnimation(stateAction, 0, 1) : nullptr;
    if (e && e->animation())
        return;
    // No animation means that no event will come, so the strike cannot wait for one.
    if (callback)
        callback();
    Hide();
}

void MagicHand::Hide() {
    // The flash covers the whole screen: it never outlives the hand, even
    // when the animation raised no blink to switch it off.
    if (m_blink) {
        // A routine left running could switch the panel on again after the lines below.
        StopCoroutine(m_blink);
        m_blink = {};
    }
    if (GameObject* p = panel.Get())
        p->SetActive(false);
    if (GameObject* g = graphic.Get())
        g->SetActive(false);
}

void MagicHand::OnEvent(std::string_view animation, std::string_view event) {
    if (animation != stateAction)
        return;
    if (event == eventAttack && callback)
        callback();
    else if (event == eventBlink)
        Blink();
}

void MagicHand::OnComplete(std::string_view animation) {
    if (animation != stateAction)
        return;
    Hide();
}

void MagicHand::Blink() {
    // A second blink event starts the three flashes over instead of mixing two routines on one
    // panel.
    if (m_blink)
        StopCoroutine(m_blink);
    m_blink = StartCoroutine(IEBlink());
}

Routine MagicHand::IEBlink() {
    // Three rounds of 0.05 s on and 0.05 s off take about 0.3 s.
    for (int i = 0; i < kBlinks; ++i) {
        if (GameObject* p = panel.Get())
            p->SetActive(true);
        co_await WaitForSeconds{kBlink};
        if (GameObject* p = panel.Get())
            p->SetActive(false);
        co_await WaitForSeconds{kBlink};
    }
    // Tells Blink and Hide that there is no routine left to stop.
    m_blink = {};
}

} // namespace lw
