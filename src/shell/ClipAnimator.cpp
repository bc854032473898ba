/*
 * Turns an Animator's listener callbacks into events that carry clip names, and forwards playback
 * calls to it. Awake registers one listener, whose lambdas lead to OnStart, OnComplete and
 * OnEvent; OnDestroy removes it. Each side reaches the other through a handle, so either may be
 * destroyed first.
 */
#include "shell/ClipAnimator.h"

#include "platform/GameObject.h"

namespace lw {

void ClipAnimator::Awake() {
    Animator* a = gameObject()->GetComponent<Animator>();
    anim = Handle<Animator>(a);
    if (!a)
        return;
    // The Animator keeps the lambdas below, so they hold a handle and do nothing once this
    // component is gone.
    Handle<ClipAnimator> self(this);
    AnimatorListener l;
    l.start = [self](const AnimatorClip& clip) {
        if (ClipAnimator* c = self.Get())
            c->OnStart(clip.name);
    };
    l.end = [self](const AnimatorClip& clip) {
        if (ClipAnimator* c = self.Get())
            c->OnComplete(clip.name);
    };
    l.event = [self](const AnimatorClip&, const AnimatorEvent& e) {
        // Events authored for other function names are dropped here.
        if (ClipAnimator* c = self.Get(); c && e.function == "OnEvent")
            c->OnEvent(e.parameter);
    };
    m_listener = a->AddListener(std::move(l));
}

void ClipAnimator::OnDestroy() {
    // An id of 0 means nothing was registered, as when Awake found no Animator.
    if (Animator* a = anim.Get(); a && m_listener)
        a->RemoveListener(m_listener);
    m_listener = 0;
}

void ClipAnimator::OnEvent(std::string_view eventName) {
    Animator* a = anim.Get();
    const AnimatorClip* clip = a ? a->GetCurrentClip() : nullptr;
    // The name is that of the clip current at this moment, which during a cross-fade may differ
    // from the clip that raised the event; without a clip it is empty.
    Event.Invoke(clip ? std::string_view(clip->name) : std::string_view(), eventName);
}

void ClipAnimator::OnComplete(std::string_view clipName) {
    Complete.Invoke(clipName);
}

void ClipAnimator::OnStart(std::string_view clipName) {
    Start.Invoke(clipName);
}

const AnimatorClip* ClipAnimator::SetAnimation(std::string_view stateName, float duration) {
    Animator* a = anim.Get();
    if (!a)
        return nullptr;
    a->Play(stateName);
    a->CrossFade(stateName, duration);
    return a->GetClip(stateName);
}

const AnimatorClip* ClipAnimator::GetClip(std::string_view name) const {
    Animator* a = anim.Get();
    return a ? a->GetClip(name) : nullptr;
}

void ClipAnimator::SetBool(std::string_view parameter, bool value) {
    if (Animator* a = anim.Get())
        a->SetBool(parameter, value);
}

bool ClipAnimator::IsAnimationCurrent(std::string_view name) const {
    Animator* a = anim.Get();
    return a && a->IsCurrentState(name);
}

void ClipAnimator::SetSpeed(float value) {
    if (Animator* a = anim.Get())
        a->speed = value;
}

} // namespace lw
