#pragma once
// The base of the gem, crystal and badge counters: a text that shows a
// balance and follows its change events.
//
// Contract
// - Awake takes the Text on the same object and its colour, and sets the
//   kind's `active` flag to true; OnEnable puts that colour back.
// - Start listens to the change and ping events, takes the current balance
//   as the last shown value and handles it as a change.
// - A change while the object is inactive shows the value at once. Else
//   every routine of the counter stops and a count starts from the last
//   shown value: at the end of the frame, once the kind's `active` is true,
//   steps() frames of (new - old) / steps() each (integer division), then
//   the exact value.
// - A ping on an active counter flashes the text red three times (0.1 s on,
//   0.1 s off, game time).
// Frame loop only.

#include "data/EventID.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/ui/Text.h"

namespace lw {

class CurrencyCounter : public Component {
public:
    virtual int Balance() const = 0;
    virtual EventID changeEvent() const = 0;
    virtual EventID pingEvent() const = 0;
    virtual int steps() const = 0;
    // The kind's shared hold flag: counting waits while it is false.
    virtual bool& activeFlag() const = 0;

    void SetValueText(int value);
    void OnValueChanged(int value);
    void OnPing();
    int lastShown() const { return m_old; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    Routine IECount(int old, int current);
    Routine IEFlash();

    Handle<Text> m_text;
    Color m_color{1, 1, 1, 1};
    int m_old = 0;
};

} // namespace lw
