/*
 * Drives a bubble through show, typing and hide, with the active flag deciding whether a tap
 * counts. Show may come before Awake, so both go through Take, which looks the parts up once.
 */
#include "scripts/CharacterTalk.h"

#include "platform/GameObject.h"
#include "platform/anim/Animator.h"
#include "scripts/TextRuner.h"

namespace lw {

void CharacterTalk::Awake() {
    Take();
}

// A bubble kept inactive in its template wakes only when first shown, so
// Show takes its parts itself.
void CharacterTalk::Take() {
    if (m_taken)
        return;
    m_taken = true;
    m_anim = Handle<Animator>(gameObject()->GetComponent<Animator>());
    m_textRuner = Handle<TextRuner>(gameObject()->GetComponentInChildren<TextRuner>(true));
}

void CharacterTalk::Show(std::string_view text) {
    Take();
    gameObject()->SetActive(true);
    if (Animator* a = m_anim.Get())
        a->Play("show", 0);
    active = true;
    if (TextRuner* r = m_textRuner.Get())
        r->SetText(text);
}

void CharacterTalk::Next() {
    if (!active)
        return;
    TextRuner* r = m_textRuner.Get();
    if (r && r->activate) {
        r->Ignore();
        return;
    }
    if (Animator* a = m_anim.Get())
        a->Play("hide", 0);
    // Cleared before the wait, so further taps during the hide clip are ignored and IEHide can
    // tell from the flag whether Show has run since.
    active = false;
    StartCoroutine(IEHide());
}

Routine CharacterTalk::IEHide() {
    co_await WaitForSecondsRealtime{kHideTime};
    if (!active)
        gameObject()->SetActive(false);
}

} // namespace lw
