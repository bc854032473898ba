#pragma once
// An enemy's black cloud that shuts a tower point down.
//
// Attack(target): target is a tower point's object (its ITowerPointLock).
// - With a tower on the point: the cloud sits above its top tower, at the
//   tower's position + (0, 1, −0.1), and plays stateAttack once on track 0.
//   On every event of that animation the point is deactivated for
//   timeDeactive (5) seconds with "TowerDeactivate_Lightning", and
//   "lightning_shoot" plays; when the animation completes the cloud
//   switches off. Without the animation the point is deactivated at once
//   and the cloud goes off.
// - On a point without towers (or no point) the cloud shows at the target's
//   position, does nothing else and switches off.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/BaseAnimate.h"

#include <string>

namespace lw {

struct SkeletonEvent;
class TrackEntry;

class BlackCloud final : public Component {
public:
    static constexpr float kTimeDeactive = 5;
    static constexpr const char* kDeactivateEffect = "TowerDeactivate_Lightning";

    std::string stateAttack;
    Handle<BaseAnimate> animate;
    ObjectHandle target;

    float timeDeactive() const { return kTimeDeactive; }
    void Attack(GameObject* target);

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<BlackCloud>& f) {
        f.Field("stateAttack", &BlackCloud::stateAttack).Field("animate", &BlackCloud::animate);
    }

private:
    void OnEvent(TrackEntry& entry);
    void OnComplete(TrackEntry& entry);
    void Strike();
    bool m_subscribed = false;
    bool m_attacking = false;
};

} // namespace lw
