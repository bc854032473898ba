#pragma once
// The snowman the ice tower's branch form raises beside its target: a small
// ally (its ally components: stats, health, melee attack, death and the
// timed life of Character_Life, so that snow units never pile up).
//
// - SetTarget(target, spot): the unit is placed at the spot and spawned
//   (ObjectInit::Init); stateApear plays once on track 1 and stateIdle is
//   queued after it, looping.
// - It subscribes to its health's knock-down when it starts; knocked down it
//   stops its own routines (its death and despawn are its ally components').

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class BaseAnimate;
class Base_Healthy;
class ObjectInit;

class Snowman final : public Component {
public:
    std::string stateApear = "appear";
    std::string stateIdle = "idle";
    Handle<BaseAnimate> animate;
    Handle<ObjectInit> objectInit;
    Handle<Base_Healthy> base_Healthy;

    void SetTarget(GameObject* target, Vector3 spot);
    void OnKnockDown();

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Snowman>& f) {
        f.Field("stateApear", &Snowman::stateApear).Field("stateIdle", &Snowman::stateIdle);
    }

private:
    bool m_subscribed = false;
};

} // namespace lw
