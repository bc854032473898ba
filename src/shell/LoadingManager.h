#pragma once
// Every change of scene, through the scene's loading overlay: the overlay
// closes over the old scene, shows a tip about a random tower, waits, loads
// the new scene in the background with its activation held, counts a
// smoothed percentage up and lets the new scene take over once the shown
// percentage has caught up. The new scene's overlay starts with the same tip
// at 100%.
//
// Contract
// - LoadScene(name): logs and does nothing for a scene the build does not
//   hold, in a scene without an overlay, and while a load is already under
//   way (the second request is ignored). Otherwise it picks the tip and
//   starts the loading routine on Instance:
//     the overlay plays "close" on `anim` and shows `cover` (which blocks
//     input), the music stops, the tip is written, the game factor of
//     TimeGame goes back to 1, the label reads "<loading>...";
//     1.5 s of real time later the scene loads with activation held; once a
//     frame the shown progress moves towards the real one by at most the
//     real frame time and the label reads "<loading>... N%", N = shown x
//     100 / 0.9 truncated (0 to 100); when the real progress has reached 0.9
//     and the shown one has caught up, the scene may activate.
//   The wait and the count-up run in real time, so a game time scale of 0
//   (a pause, an ad) cannot hold a load.
// - Reload(): LoadScene with the active scene's name.
// - tip() survives scene changes; empty until the first LoadScene (and when
//   no tower is defined).
// - When an overlay starts it shows tip() and "<loading>... 100%", plays
//   "open" and hides `cover` when that clip ends (at once without one).
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Text.h"

#include <string>
#include <string_view>

namespace lw {

class LoadingManager final : public Component {
public:
    static constexpr float kWaitSeconds = 1.5f;
    static constexpr float kActivationProgress = 0.9f;

    static LoadingManager* Instance();

    Handle<Text> tipText;
    Handle<Text> progressText;
    Handle<Animator> anim;
    ObjectHandle cover;

    static void LoadScene(std::string_view sceneName);
    static void Reload();
    static const std::string& sceneCurrent();
    static const std::string& tip();
    // Whether this overlay's loading routine runs.
    bool isLoading() const { return IsRunning(m_loading); }

    // "<loading>... N%" for a shown progress (0 to 0.9).
    static std::string ProgressText(float shownProgress);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Reflect(Fields<LoadingManager>& f) {
        f.Field("tipText", &LoadingManager::tipText)
            .Field("progressText", &LoadingManager::progressText)
            .Field("anim", &LoadingManager::anim)
            .Field("cover", &LoadingManager::cover);
    }

private:
    Routine IELoadScene(std::string sceneName);
    void HideCover();

    RoutineHandle m_loading;
    int m_animListener = 0;
};

} // namespace lw
