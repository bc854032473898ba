#pragma once
// The HUD's countdown panel (the bosses' kill deadline).
//
// Contract
// - Instance is the scene's panel from its Awake until destroyed; it hides
//   itself when it wakes. The static operations do nothing without one.
// - CountDown(seconds, callback) shows the panel and counts down one step
//   per second of game time: while more than 0 s remain the text shows
//   "HH:MM:SS" of the remaining whole seconds, then 1 s is taken off and
//   waited; at 0 or less the callback runs once (the panel stays shown).
//   So the text never reads 00:00:00, and a span of 0 calls back at once.
// - Stop() hides the panel, which ends every countdown on it without its
//   callback.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"

#include <functional>
#include <string>

namespace lw {

class Timer final : public Component {
public:
    static Timer* Instance();
    static void CountDown(double seconds, std::function<void()> callback);
    static void Stop();
    static std::string Format(double seconds);

    Handle<Text> timeText;

    void Active(bool value);

    void Awake() override;
    void OnDestroy() override;

private:
    Routine IECountDown(double seconds, std::function<void()> callback);
};

} // namespace lw
