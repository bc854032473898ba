/*
 * Animates a number text toward its balance. Start subscribes to the events, which lead to
 * OnValueChanged and OnPing; these run the coroutines IECount and IEFlash. m_old carries the shown
 * value from one count to the next.
 */
#include "shell/CurrencyCounter.h"

#include "data/EventDispatcher.h"
#include "platform/GameObject.h"

#include <string>

namespace lw {

void CurrencyCounter::Awake() {
    m_text = Handle<Text>(gameObject()->GetComponent<Text>());
    // Kept because a flash overwrites the text's colour.
    if (Text* t = m_text.Get())
        m_color = t->color;
    activeFlag() = true;
}

void CurrencyCounter::OnEnable() {
    if (Text* t = m_text.Get())
        t->color = m_color;
}

void CurrencyCounter::Start() {
    Handle<CurrencyCounter> self(this);
    EventDispatcher::AddEvent(
        changeEvent(),
        [self](const std::any& argument) {
            // An argument that holds no int is ignored.
            if (const int* value = EventArg<int>(argument); value && self)
                self->OnValueChanged(*value);
        },
        this);
    m_old = Balance();
    OnValueChanged(m_old);
    EventDispatcher::AddEvent(
        pingEvent(),
        [self](const std::any&) {
            if (self)
                self->OnPing();
        },
        this);
}

void CurrencyCounter::SetValueText(int value) {
    if (Text* t = m_text.Get())
        t->text = std::to_string(value);
    m_old = value;
}

void CurrencyCounter::OnValueChanged(int value) {
    if (!gameObject()->activeInHierarchy()) {
        SetValueText(value);
        return;
    }
    // Two counts would fight over the text, and a flash stopped midway would leave it red, hence
    // the colour reset below.
    StopAllCoroutines();
    if (Text* t = m_text.Get())
        t->color = m_color;
    // m_old follows every displayed step, so a count cut short resumes from the number on screen.
    StartCoroutine(IECount(m_old, value));
}

void CurrencyCounter::OnPing() {
    if (gameObject()->activeInHierarchy())
        StartCoroutine(IEFlash());
}

Routine CurrencyCounter::IECount(int old, int current) {
    co_await WaitEndOfFrame{};
    co_await WaitUntil([this] { return activeFlag(); });
    int n = steps();
    // From 100 to 230 in 50 steps the step is 2, which reaches 200 before the exact value is set.
    // A difference smaller than steps() gives 0, so the text jumps at the end.
    int step = n > 0 ? (current - old) / n : 0;
    for (int i = 0; i < n; ++i) {
        old += step;
        SetValueText(old);
        co_await WaitNextFrame{};
    }
    SetValueText(current);
}

Routine CurrencyCounter::IEFlash() {
    for (int i = 0; i < 3; ++i) {
        if (Text* t = m_text.Get())
            t->color = {1, 0, 0, 1};
        co_await WaitForSeconds{0.1f};
        if (Text* t = m_text.Get())
            t->color = m_color;
        co_await WaitForSeconds{0.1f};
    }
}

} // namespace lw
