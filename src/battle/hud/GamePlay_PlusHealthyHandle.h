#pragma once
// The offer of one extra life for a rewarded video, at most countWatchVideo
// times per battle.
//
// Contract
// - The button shows exactly while lives are below the battle's starting
//   lives, a rewarded video is loaded and offers are left. Check runs at the
//   first frame, at every change of the lives and whenever the ads announce
//   a change (AdsChanged).
// - The offer freezes the battle and hides the HUD while its confirm popup
//   is open; either answer resumes at once (the ad facade holds game time
//   itself while a video plays). A watched video gives one life (no upper
//   bound) and uses up one offer.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <any>

namespace lw {

class GameObject;

class GamePlay_PlusHealthyHandle final : public Component {
public:
    ObjectHandle buttonPlusHealthy;
    int countWatchVideo = 2;

    static int maxHealthy();
    static bool fullHealthy();

    void Check();
    void OnHealthyChanged(int healthy);
    void OnAdsChanged(const std::any& argument);
    void ShowWatchVideoPushHealthy();

    void Start() override;

    static void Reflect(Fields<GamePlay_PlusHealthyHandle>& f) {
        f.Field("buttonPlusHealthy", &GamePlay_PlusHealthyHandle::buttonPlusHealthy)
            .Field("countWatchVideo", &GamePlay_PlusHealthyHandle::countWatchVideo);
    }

private:
    void Resume();
    void Reward();
};

} // namespace lw
