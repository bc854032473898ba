#pragma once
// The appear animation a spawner plays before a character comes to life:
// Init(callback) is called instead of the spawn protocol; the character's
// hp is filled, `stateApear` plays once on track 2, and when it completes
// the character is spawned (ObjectInit::Init) and the callback runs.
//
// A character without a skeleton or without that animation comes to life at
// once (its spawner would otherwise wait for ever).

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <functional>
#include <string>

namespace lw {

class BaseAnimate;
class Base_Healthy;
class ObjectInit;

class Character_Apear : public Component {
public:
    std::string stateApear;
    Handle<BaseAnimate> animate;
    Handle<Base_Healthy> healthy;
    Handle<ObjectInit> init;
    std::function<void()> callback;

    void Init(std::function<void()> onAppeared = {});
    bool appearing() const { return m_appearing; }

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Character_Apear>& f) { f.Field("stateApear", &Character_Apear::stateApear); }

private:
    void Appeared();
    bool m_appearing = false;
};

} // namespace lw
