/*
 * Holds back a character's spawn until its appear animation completes. Init starts the animation,
 * the listener added in Start waits for its end, and Appeared then spawns the character and tells
 * the spawner.
 */
#include "allies/Character_Apear.h"

#include "battle/core/Base_Healthy.h"
#include "battle/core/ObjectInit.h"
#include "platform/GameObject.h"
#include "shell/BaseAnimate.h"

namespace lw {

void Character_Apear::Awake() {
    animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
    healthy = Handle<Base_Healthy>(gameObject()->GetComponent<Base_Healthy>());
    init = Handle<ObjectInit>(gameObject()->GetComponent<ObjectInit>());
}

void Character_Apear::Start() {
    if (BaseAnimate* a = animate.Get()) {
        Handle<Character_Apear> self(this);
        a->AddComplete([self](TrackEntry& e) {
            Character_Apear* c = self.Get();
            // Other animations complete here too, so both the flag and the name must match.
            if (c && c->m_appearing && e.animationName() == c->stateApear)
                c->Appeared();
        });
    }
}

void Character_Apear::Init(std::function<void()> onAppeared) {
    callback = std::move(onAppeared);
    if (Base_Healthy* h = healthy.Get())
        h->SetCurrentHp(h->maxHp());
    m_appearing = true;
    BaseAnimate* a = animate.Get();
    if (!a || !a->ForceAnimation(stateApear, 2, 1))
        Appeared();
}

void Character_Apear::Appeared() {
    m_appearing = false;
    if (ObjectInit* i = init.Get())
        i->Init();
    if (callback) {
        // Moved out and cleared before the call, so a callback that calls Init again does not have
        // its new callback wiped.
        std::function<void()> call = std::move(callback);
        callback = nullptr;
        call();
    }
}

} // namespace lw
