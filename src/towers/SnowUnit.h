#pragma once
// What the ice tower's two snow units share (Snowball, Snowman): the parts
// of the unit found when it wakes (the animation in its children, its spawn
// protocol and its health) and the knock-down: subscribed when the unit
// starts, it stops the unit's own routines (its death and despawn are its
// ally components').

#include "platform/Component.h"
#include "platform/Handle.h"

namespace lw {

class BaseAnimate;
class Base_Healthy;
class ObjectInit;

class SnowUnit : public Component {
public:
    Handle<BaseAnimate> animate;
    Handle<ObjectInit> objectInit;
    Handle<Base_Healthy> base_Healthy;

    void OnKnockDown();

    void Awake() override;
    void Start() override;

private:
    bool m_subscribed = false;
};

} // namespace lw
