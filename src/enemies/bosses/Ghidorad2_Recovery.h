#pragma once
// Ghidorad2's recovery at the last wave: it heals and tears down the towers
// around it.
//
// Contract
// - action() is true while track 2 plays stateRecovery (the dragon is then
//   not visible).
// - Action starts IEAction (stateRecovery forced on track 2, waited for)
//   and returns its handle.
// - At each event of stateRecovery: Heal(hpHeal) on the dragon (the effect
//   shows even at full health); every tower point closer than kReach (all
//   three coordinates) that holds a tower is torn down ("point_cleared" by
//   "Ghidorad2"; the upgrade ring on it closes), with a pooled
//   exlosiveSource 0.1 nearer the camera and "explosive_type1"; healObj
//   restarts; the camera shakes 1 s.
// Frame loop only.

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class BaseAnimate;
class Base_Healthy;
class ITowerPointLock;
class TrackEntry;
struct SkeletonEvent;

class Ghidorad2_Recovery final : public Component {
public:
    static constexpr float hpHeal = 500000;
    static constexpr float kReach = 4;
    static constexpr float kShake = 1;
    static constexpr int kTrack = 2;

    std::string stateRecovery;
    ObjectHandle healObj;
    std::string exlosiveSource;
    Handle<BaseAnimate> animate;
    Handle<Base_Healthy> healthy;

    bool action();
    RoutineHandle Action();

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Ghidorad2_Recovery>& f) {
        f.Field("stateRecovery", &Ghidorad2_Recovery::stateRecovery)
            .Field("healObj", &Ghidorad2_Recovery::healObj)
            .Field("exlosiveSource", &Ghidorad2_Recovery::exlosiveSource);
    }

private:
    Routine IEAction();
    void OnEvent(TrackEntry& entry, const SkeletonEvent& event);
    std::vector<ITowerPointLock*> m_points;
    bool m_subscribed = false;
};

} // namespace lw
