#pragma once
// What the beams of the family share (the lightning strike, the link bolt):
// a Line stretched between two ends that may move or vanish, and a strike
// animation on a ClipAnimator that starts over at each firing and reports
// its events and its end to the beam.

#include "platform/Handle.h"
#include "platform/Math.h"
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

    // Plays the animator's default state from its start; false without an
    // animator or a controller (the beam then strikes and ends at once).
    static bool Restart(ClipAnimator* clips);

    // Subscribes the owner's OnClipEvent(eventName) and OnClipComplete()
    // through a handle, so a late notice never reaches a dead beam.
    template <class T> static void Listen(T* owner, ClipAnimator* clips, int& eventId, int& completeId) {
        if (!clips)
            return;
        Handle<T> self(owner);
        eventId = clips->Event.AddListener([self](std::string_view, std::string_view eventName) {
            if (T* o = self.Get())
                o->OnClipEvent(eventName);
        });
        completeId = clips->Complete.AddListener([self](std::string_view) {
            if (T* o = self.Get())
                o->OnClipComplete();
        });
    }
    static void Unlisten(ClipAnimator* clips, int eventId, int completeId);
};

} // namespace lw
