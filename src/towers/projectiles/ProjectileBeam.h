#pragma once
// What the beams of the family share: a Line stretched between two ends
// that may move or vanish (BeamEnds, ProjectileBeam::Connect) and, for the
// struck beams (the lightning strike, the link bolt), a strike animation on
// a ClipAnimator that starts over at each firing and reports its events and
// its end to the beam (BeamShot).

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"
#include "shell/ClipAnimator.h"
#include "shell/Line.h"

#include <string_view>

namespace lw {

// The two ends of a beam: each follows its object and keeps its last place
// once the object is gone.
class BeamEnds {
public:
    void Set(GameObject* from, GameObject* to, Vector3 fallback);
    Vector3 From();
    Vector3 To();

private:
    ObjectHandle m_from;
    ObjectHandle m_to;
    Vector3 m_lastFrom{};
    Vector3 m_lastTo{};
};

class ProjectileBeam {
public:
    // Stretches the line between the owner's beamEnds() from now on.
    template <class T> static void Connect(Line* line, T* owner) {
        if (!line)
            return;
        Handle<T> self(owner);
        line->Connect([self] { return self ? self.Get()->beamEnds().From() : Vector3{}; },
                      [self] { return self ? self.Get()->beamEnds().To() : Vector3{}; });
    }
};

// A beam struck on its animation. `line` and `clipAnimator` (of a child)
// are found when the object wakes unless the template sets them; the
// animation's events and completions reach OnClipEvent and OnClipComplete
// from the start on, through a handle.
class BeamShot : public Component {
public:
    Handle<Line> line;
    Handle<ClipAnimator> clipAnimator;

    BeamEnds& beamEnds() { return m_ends; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    template <class T> static void ReflectBase(Fields<T>& f) {
        f.Field("line", &T::line).Field("clipAnimator", &T::clipAnimator);
    }

protected:
    virtual void OnClipEvent(std::string_view eventName) = 0;
    virtual void OnClipComplete() = 0;
    // Stretches the beam from `from` to `to` and plays the animator's default
    // state from its start; false without an animator or a controller (the
    // beam then strikes and ends at once).
    bool Begin(GameObject* from, GameObject* to);

private:
    BeamEnds m_ends;
    int m_eventListener = 0;
    int m_completeListener = 0;
};

} // namespace lw
