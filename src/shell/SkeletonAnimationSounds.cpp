/*
 * Links skeleton animation callbacks to keyed sounds. Awake finds up to two skeletons, Start adds
 * a start listener and an event listener to each one found, and OnDestroy removes them by the ids
 * kept in `m_world` and `m_ui`. The callbacks search the lists read from the template and hand
 * each match to AudioManager.
 */
#include "shell/SkeletonAnimationSounds.h"

#include "platform/GameObject.h"
#include "shell/AudioManager.h"

namespace lw {

// Accepts only string values under "name" and "sound"; anything else fails the entry. A missing
// key is no failure: {"name": "attack"} returns true and leaves `sound` as it was. On failure, a
// value read earlier may already have been written.
bool detail::ReadNameSound(const nlohmann::json& j, std::string& name, std::string& sound) {
    if (!j.is_object())
        return false;
    for (const auto& [k, v] : j.items()) {
        if (!v.is_string())
            return false;
        if (k == "name")
            name = v.get<std::string>();
        else if (k == "sound")
            sound = v.get<std::string>();
        else
            return false;
    }
    return true;
}

void SkeletonAnimationSounds::Awake() {
    skeletonAnimation = Handle<SkeletonAnimation>(gameObject()->GetComponentInChildren<SkeletonAnimation>(true));
    skeletonGraphic = Handle<SkeletonGraphic>(gameObject()->GetComponentInChildren<SkeletonGraphic>(true));
}

void SkeletonAnimationSounds::Start() {
    if (SkeletonAnimation* s = skeletonAnimation.Get())
        Subscribe(s->state(), m_world);
    if (SkeletonGraphic* g = skeletonGraphic.Get())
        Subscribe(g->state(), m_ui);
}

void SkeletonAnimationSounds::Subscribe(AnimationState& state, Subscription& sub) {
    // The listeners hold a handle rather than `this`, so a call that comes after the component is
    // gone finds null and does nothing.
    Handle<SkeletonAnimationSounds> self(this);
    sub.start = state.AddStartListener([self](TrackEntry& e) {
        if (SkeletonAnimationSounds* s = self.Get())
            s->OnStart(e.animationName());
    });
    sub.event = state.AddEventListener([self](TrackEntry&, const SkeletonEvent& ev) {
        if (SkeletonAnimationSounds* s = self.Get())
            s->OnEvent(ev.name);
    });
}

void SkeletonAnimationSounds::OnDestroy() {
    auto drop = [](AnimationState& state, Subscription& sub) {
        state.RemoveListener(sub.start);
        state.RemoveListener(sub.event);
        // Back to zero ids, which the checks below read as not subscribed.
        sub = {};
    };
    // The skeleton may have gone before this component, and Start may not have run; in either case
    // there is nothing to remove.
    if (SkeletonAnimation* s = skeletonAnimation.Get(); s && m_world.start)
        drop(s->state(), m_world);
    if (SkeletonGraphic* g = skeletonGraphic.Get(); g && m_ui.start)
        drop(g->state(), m_ui);
}

void SkeletonAnimationSounds::OnStart(std::string_view animationName) {
    // The loop goes on after a match, so two entries with the same name both play.
    for (const SoundAnimation& s : soundAnimationStarts)
        if (s.name == animationName)
            AudioManager::PlaySoundStatic(s.sound);
}

void SkeletonAnimationSounds::OnEvent(std::string_view eventName) {
    for (const SoundAnimationEvent& s : soundAnimationEvents)
        if (s.name == eventName)
            AudioManager::PlaySoundStatic(s.sound);
}

} // namespace lw
