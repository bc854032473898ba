/*
 * Plays the coming and going of a character as one clip each, with a flag telling which clip's end
 * counts. At most one flag is set, and a completion whose flag is clear is ignored, which is how a
 * later call overrides an earlier one.
 */
#include "scripts/VermandoTransform.h"

#include "battle/core/ObjectInit.h"
#include "platform/GameObject.h"
#include "shell/BaseAnimate.h"

#include <utility>

namespace lw {

void VermandoTransform::Awake() {
    GameObject* o = gameObject();
    animate = Handle<BaseAnimate>(o->GetComponentInChildren<BaseAnimate>(true));
    init = Handle<ObjectInit>(o->GetComponent<ObjectInit>());
    posInit = transform().position();
    if (BaseAnimate* a = animate.Get()) {
        Handle<VermandoTransform> self(this);
        a->AddComplete([self](TrackEntry& entry) {
            VermandoTransform* t = self.Get();
            if (!t || entry.trackIndex() != kTrack)
                return;
            if (t->m_appearing && entry.animationName() == t->stateApear)
                t->Appeared();
            else if (t->m_hiding && entry.animationName() == t->stateHide)
                t->Hidden();
        });
    }
}

void VermandoTransform::Apear() {
    transform().SetPosition(posInit);
    // A hide under way is dropped together with its callback, which is then not called.
    m_hiding = false;
    hideCallback = nullptr;
    BaseAnimate* a = animate.Get();
    // True only if the clip really started; otherwise no completion would come, so Appeared is
    // called directly.
    m_appearing = a && gameObject()->activeInHierarchy() && a->ForceAnimation(stateApear, kTrack, 1);
    if (!m_appearing)
        Appeared();
}

void VermandoTransform::Appeared() {
    m_appearing = false;
    if (ObjectInit* i = init.Get())
        i->Init();
}

void VermandoTransform::Hide(std::function<void()> callback) {
    hideCallback = std::move(callback);
    m_appearing = false;
    BaseAnimate* a = animate.Get();
    m_hiding = a && gameObject()->activeInHierarchy() && a->ForceAnimation(stateHide, kTrack, 1);
    if (!m_hiding)
        Hidden();
}

void VermandoTransform::CancelHide() {
    if (!m_hiding)
        return;
    m_hiding = false;
    hideCallback = nullptr;
    if (BaseAnimate* a = animate.Get())
        a->ClearTrack(kTrack);
}

void VermandoTransform::Hidden() {
    m_hiding = false;
    // Taken out and cleared before the call, so a callback that starts another Hide on this object
    // does not have its new callback wiped.
    std::function<void()> callback = std::move(hideCallback);
    hideCallback = nullptr;
    // An object already off is not despawned again, but its caller is still told.
    if (gameObject()->activeInHierarchy()) {
        if (ObjectInit* i = init.Get())
            i->DestroyObject();
        else
            gameObject()->SetActive(false);
    }
    if (callback)
        callback();
}

} // namespace lw
