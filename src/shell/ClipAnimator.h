#pragma once
// A state-machine animator that reports by clip name: each clip's start and
// end, and the events authored into its clips.
//
// - Start and Complete handlers get the clip's name when it passes its time
//   0 and its length (every loop of a looping clip). The notices are this
//   animator's own: the clips, which every animator of the controller
//   shares, are left as they are.
// - Event handlers get, for each authored event that calls "OnEvent", the
//   name of the clip now playing on layer 0 (the source while a cross-fade
//   runs) and the event's text.
// - The animator is the one on the same object, found when the object wakes;
//   without one every operation does nothing (null clips, false tests).
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/anim/Animator.h"
#include "platform/ui/UIEvent.h"

#include <string_view>

namespace lw {

class ClipAnimator final : public Component {
public:
    using TrackEntryEventDelegate = UIEvent<std::string_view, std::string_view>;
    using TrackEntryAnimationDelegate = UIEvent<std::string_view>;

    TrackEntryEventDelegate Event;
    TrackEntryAnimationDelegate Complete;
    TrackEntryAnimationDelegate Start;
    Handle<Animator> anim;

    void OnEvent(std::string_view eventName);
    void OnComplete(std::string_view clipName);
    void OnStart(std::string_view clipName);

    // Plays the state, cross-fading to it over `duration` (a fraction of the
    // current clip's length); returns the controller's clip of the state's name, or null.
    const AnimatorClip* SetAnimation(std::string_view stateName, float duration);
    const AnimatorClip* GetClip(std::string_view name) const;
    void SetBool(std::string_view parameter, bool value);
    bool IsAnimationCurrent(std::string_view name) const;
    void SetSpeed(float value);

    void Awake() override;
    void OnDestroy() override;

private:
    int m_listener = 0;
};

} // namespace lw
