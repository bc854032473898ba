/*
 * Plays the listed animations in turn within one coroutine, then sets mode and stage and loads the
 * next scene. Each animation has two waits, one for the clip and one for the hold, and both watch
 * the `ignore` flag that Next sets.
 */
#include "shell/BoardIntro.h"

#include "data/GameSetup.h"
#include "platform/EventLog.h"
#include "platform/Time.h"
#include "shell/LoadingManager.h"

namespace lw {

void BoardIntro::OnBegin() {
    if (!isPlaying())
        m_intro = StartCoroutine(IEIntro());
}

Routine BoardIntro::IEIntro() {
    for (size_t i = 0; i < states.size(); ++i) {
        const std::string name = states[i];
        float duration = 0;
        if (SkeletonGraphic* g = skeletonGraphic.Get())
            if (TrackEntry* entry = g->state().SetAnimation(0, name, false))
                duration = entry->animationDuration();
        if (EventLog::Enabled())
            EventLog::Record("intro_animation", {{"name", name}});
        double start = Time::time();
        co_await WaitUntil([this, start, duration] { return Time::time() - start > duration || ignore; });
        // A skipped clip jumps to its end so that the hold shows the last pose; the name test
        // leaves the track alone if another animation has taken it over.
        if (SkeletonGraphic* g = skeletonGraphic.Get())
            if (TrackEntry* entry = g->state().GetCurrent(0); entry && entry->animationName() == name)
                entry->trackTime = entry->animationDuration();
        // Cleared after each wait so that one press ends one wait; left set, it would end the hold
        // as well.
        ignore = false;
        start = Time::time();
        co_await WaitUntil([this, start] { return Time::time() - start > kHoldSeconds || ignore; });
        ignore = false;
    }
    GameSetup::gameMode = GameMode::normal;
    GameSetup::stageSelect = 1;
    LoadingManager::LoadScene("GamePlay");
}

} // namespace lw
