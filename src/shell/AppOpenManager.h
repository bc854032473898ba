#pragma once
// The start scene's app-open step: hides the start button until the remote
// configuration has loaded, then, when "enable_open_app_ads" is on, counts
// "time_load_open_app_ads" seconds of real time down on a bar and a label,
// asks for an app-open ad (shown only when one is loaded) and shows the
// start button.
//
// The wait for the configuration is bounded by kConfigWaitSeconds of real
// time; after it the built-in defaults decide. A non-positive countdown
// asks for the ad at once.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace lw {

class AppOpenManager final : public Component {
public:
    static constexpr float kConfigWaitSeconds = 10;

    ObjectHandle button;
    Handle<Slider> loader;
    Handle<Text> countText;
    ObjectHandle body;

    // The bar at 1 - t / max and the label "<loading>... N%"; a max of 0 or
    // less shows the bar full and 100%.
    void SetTime(float t, float max);

    void Start() override;

    static void Reflect(Fields<AppOpenManager>& f) {
        f.Field("button", &AppOpenManager::button)
            .Field("loader", &AppOpenManager::loader)
            .Field("countText", &AppOpenManager::countText)
            .Field("body", &AppOpenManager::body);
    }

private:
    Routine IEAppOpen();
    void ShowButton();
};

} // namespace lw
