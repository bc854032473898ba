#pragma once
// Plays keyed sounds when the skeletal animations among its object's
// children start an animation or reach an animation event: every entry
// whose `name` matches plays its `sound`, in list order (each key at most
// once per its window, see AudioManager.h).
//
// The world skeleton (`skeletonAnimation`) and the UI one (`skeletonGraphic`)
// are found when the object wakes, inactive children included; either may
// be absent. The subscriptions are made when it starts and dropped when it
// is destroyed.
//
// In templates an entry is {"name": "attack", "sound": "sword1"}.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonGraphic.h"

#include <string>
#include <vector>

namespace lw {

struct SoundAnimation {
    std::string name;
    std::string sound;
};

struct SoundAnimationEvent {
    std::string name;
    std::string sound;
};

namespace detail {
bool ReadNameSound(const nlohmann::json& j, std::string& name, std::string& sound);
} // namespace detail

template <> struct FieldCodec<SoundAnimation> {
    static bool Read(const nlohmann::json& j, SoundAnimation& out, const RefMap&) {
        return detail::ReadNameSound(j, out.name, out.sound);
    }
    static void Copy(SoundAnimation& d, const SoundAnimation& s, const RefMap&) { d = s; }
};

template <> struct FieldCodec<SoundAnimationEvent> {
    static bool Read(const nlohmann::json& j, SoundAnimationEvent& out, const RefMap&) {
        return detail::ReadNameSound(j, out.name, out.sound);
    }
    static void Copy(SoundAnimationEvent& d, const SoundAnimationEvent& s, const RefMap&) { d = s; }
};

class SkeletonAnimationSounds final : public Component {
public:
    std::vector<SoundAnimation> soundAnimationStarts;
    std::vector<SoundAnimationEvent> soundAnimationEvents;
    Handle<SkeletonAnimation> skeletonAnimation;
    Handle<SkeletonGraphic> skeletonGraphic;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Reflect(Fields<SkeletonAnimationSounds>& f) {
        f.Field("soundAnimationStarts", &SkeletonAnimationSounds::soundAnimationStarts)
            .Field("soundAnimationEvents", &SkeletonAnimationSounds::soundAnimationEvents);
    }

private:
    struct Subscription {
        int start = 0;
        int event = 0;
    };
    void Subscribe(AnimationState& state, Subscription& sub);
    void OnStart(std::string_view animationName);
    void OnEvent(std::string_view eventName);

    Subscription m_world, m_ui;
};

} // namespace lw
