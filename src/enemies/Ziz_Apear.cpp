/*
 * Delays the base spawn protocol behind a rise animation. Init starts the clip and raises
 * m_appearing; the listener added in Start clears that flag and runs the protocol.
 */
#include "enemies/Ziz_Apear.h"

#include "platform/GameObject.h"
#include "shell/BaseAnimate.h"

namespace lw {

void Ziz_Apear::Awake() {
    animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void Ziz_Apear::Start() {
    if (BaseAnimate* a = animate.Get()) {
        Handle<Ziz_Apear> self(this);
        a->AddComplete([self](TrackEntry& entry) {
            Ziz_Apear* z = self.Get();
            // Completions of other clips or tracks pass through here too; the flag lets one rise
            // run the protocol only once.
            if (!z || !z->m_appearing || entry.trackIndex() != 0 || entry.animationName() != z->stateApear)
                return;
            z->m_appearing = false;
            if (BaseAnimate* b = z->animate.Get())
                b->SetEnabled(true);
            z->ObjectInit::Init();
        });
    }
}

void Ziz_Apear::Init() {
    BaseAnimate* a = animate.Get();
    if (!a || stateApear.empty()) {
        ObjectInit::Init();
        return;
    }
    a->SetEnabled(false);
    // A null entry leaves no completion to wait for, so the protocol runs right below.
    m_appearing = a->ForceAnimation(stateApear, 0, 1) != nullptr;
    if (!m_appearing) {
        a->SetEnabled(true);
        ObjectInit::Init();
    }
}

} // namespace lw
