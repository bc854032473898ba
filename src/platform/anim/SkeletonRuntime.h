#pragma once
// What SkeletonAnimation (world) and SkeletonGraphic (UI) share: the
// skeleton, its animation state, the component's time scale and the pose's
// box. Found on an object as either component, or as this type through
// GetComponent<SkeletonRuntime>().
//
// Template fields: "skeleton" (an asset name under skeletons/ or the data
// inline, see SkeletonData.h), "initialSkinName", "startingAnimation" with
// "startingLoop" (played on track 0 when the object wakes), "timeScale",
// "unscaledTime" (advance by the real frame time, for boards over a paused
// game).
//
// Each frame, in the component's Update, the state advances by the frame's
// delta × timeScale, delivers its notifications and poses the skeleton; the
// pose is drawn in the render phase. While no frame will be drawn (a
// headless run with no screenshot pending) the state still advances and
// notifies on time, but the skeleton is not posed; the next draw poses it
// from the setup pose and the tracks as they are then. A disabled component
// neither advances nor draws, and keeps its tracks and listeners (pooled
// units reuse them).
//
// The drawn box: the pose's sprite in the skeleton data's box (size, pivot
// at the object's position), moved by the pose's offset (mirrored when the
// unit faces left) and scaled by the pose's scale, coloured by skeleton
// colour × skin tint × pose tint. Nothing is drawn at alpha 0. A skeleton
// with parts draws its parts instead (SkeletonRig.h), in that colour, posed
// only when drawn, unless a clip shows a sprite of its own.
//
// The hurt flinch (Flinch, when the unit takes a hit) is drawing only: for
// the data's "hurt" clip's duration (kFlinchDuration without one) the colour
// flashes red, fading out, and the rig's parts take that clip's pose on top
// of whatever the tracks play. It never touches the animation state: no
// track, time, event or completion changes, and the tracks' clips run on
// beneath it as they would without the hit. Its clock is the frame's delta,
// not timeScale, so a frozen or slowed unit still flinches and recovers in
// the same time. A new hit restarts it; disabling the component ends it.

#include "platform/Math.h"
#include "platform/Templates.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonRig.h"
#include "platform/render/Graphics.h"

#include <memory>
#include <string>
#include <string_view>

namespace lw {

class SkeletonRuntime {
public:
    virtual ~SkeletonRuntime() = default;

    SkeletonDataRef skeletonData;
    std::string initialSkinName;
    std::string startingAnimation;
    bool startingLoop = true;
    float timeScale = 1;
    bool unscaledTime = false;

    AnimationState& state() { return m_state; }
    const AnimationState& state() const { return m_state; }
    Skeleton& skeleton() { return m_skeleton; }
    const Skeleton& skeleton() const { return m_skeleton; }
    const SkeletonData* data() const { return skeletonData.data.get(); }

    // Swaps the data and starts over: tracks cleared (with end
    // notifications), skin and starting animation from the fields. The
    // colour and the listeners stay.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);

    // The looping animation of track 0. Setting the name that already plays
    // there changes nothing; an unknown name is logged and changes nothing.
    std::string_view AnimationName() const;
    void SetAnimationName(std::string_view name);

    static constexpr float kFlinchDuration = 0.2f;
    // How far red the colour flashes at the flinch's start (0 none, 1 full).
    static constexpr float kFlinchFlash = 0.55f;
    // Starts (or restarts) the hurt flinch. Allocates nothing.
    void Flinch();
    // The flinch of one part of a figure whose parts are units of their own:
    // the data's clip `clip` is laid over the rig instead of "hurt", and only
    // the parts it keys flash. A clip the data lacks does nothing.
    void FlinchPart(std::string_view clip);
    bool flinching() const { return m_flinchTime >= 0; }
    // Seconds since the flinch started, -1 while none plays.
    float flinchTime() const { return m_flinchTime; }
    // The clip laid over the rig during a flinch ("hurt", or the part's), or null.
    const SkeletonClip* hurtClip() const { return m_flinchClip ? m_flinchClip : m_hurt; }

    template <class T> static void ReflectRuntime(Fields<T>& f) {
        f.Field("skeleton", &T::skeletonData)
            .Field("initialSkinName", &T::initialSkinName)
            .Field("startingAnimation", &T::startingAnimation)
            .Field("startingLoop", &T::startingLoop)
            .Field("timeScale", &T::timeScale)
            .Field("unscaledTime", &T::unscaledTime);
    }

protected:
    // The box relative to the object's origin, in skeleton units, before the
    // object's scale and rotation.
    struct LocalBox {
        Rect box;
        Color color{};
        std::string_view sprite;
    };
    void InitialiseRuntime(Color skeletonColor);
    void AdvanceRuntime();
    // False when there is nothing to draw. Poses the skeleton first when
    // frames went by unposed.
    bool ComputeLocalBox(bool facingLeft, LocalBox& out);
    // The screen rectangle (before rotation about its centre) of a local box
    // whose origin lands on `origin`, at `pixelsPerUnit` and turned by `angle` degrees.
    static Rect PlaceOnScreen(const LocalBox& b, Vector2 origin, Vector2 pixelsPerUnit, float angle);
    // Submits the pose: the box's sprite, or the rig's parts. `d` carries
    // everything but the sprite, rectangle, angle and mirroring.
    void SubmitPose(const LocalBox& b, SpriteDraw d, Vector2 origin, Vector2 pixelsPerUnit, float angle,
                    bool facingLeft);
    void EndFlinch() {
        m_flinchTime = -1;
        m_flinchClip = nullptr;
    }

private:
    float FlinchDuration() const;
    // Poses the skeleton now, from the setup pose if frames went by unposed.
    void PoseNow();
    // The green and blue factor of the flash at this time of the flinch.
    float FlinchRedden() const;

    AnimationState m_state;
    Skeleton m_skeleton;
    const SkeletonClip* m_hurt = nullptr; // within the data
    float m_flinchTime = -1;
    bool m_poseStale = false;                   // advanced without posing since the last pose
    const SkeletonClip* m_flinchClip = nullptr; // a part's flinch, within the data; null for the whole figure's
};

} // namespace lw
