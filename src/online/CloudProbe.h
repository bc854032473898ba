#pragma once
// A check of the cloud connection for developers and scripted runs, on only
// while the environment variable LANEWARDEN_CLOUD_PROBE is "1": once the
// first scene has loaded it signs in, reads the version record, the ban
// list and whether the player is on it, and records each answer in the
// event log as a "cloud_probe" event (step, ok, and what was read), then
// removes itself. Nothing of the game depends on it.

#include "platform/Component.h"
#include "platform/Routine.h"

namespace lw {

class CloudProbe final : public Component {
public:
    static constexpr const char* kObjectName = "CloudProbe";

    static bool Enabled();
    // Run-on-load hook: makes the probe when it is enabled.
    static void CreateInstance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine IEProbe();
};

} // namespace lw
