#pragma once
// Andor's first intrinsic: while it is unlocked at his spawn, every 8 to 30
// s (timeIntrinsic1, both ends possible) and once his skill animation is
// over, a living Andor plays `stateBuff` once on track 2; every event of
// that animation shields each unit with a collider on `layerTarget` within
// 30 of him for timeShieldIntrinsic1 s and heals it by ratioHealIntrinsic1
// of its maximum hp (the heal effect shows even on a unit at full hp).
//
// The loop restarts at every spawn with the unlock state of that moment and
// stops when the object is switched off. Timed by the component's Update.

#include "battle/core/IObjectInit.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

class Base_Healthy;
class BaseAnimate;
class Collider2D;
class Hero_ActiveSkill;
class Hero_Data;

class Andor_Intrinsic1 : public Component, public IObjectInit {
public:
    static constexpr float kReach = 30;

    uint32_t layerTarget = 0;
    std::string stateBuff;
    Handle<Hero_Data> hero_Data;
    Handle<Base_Healthy> base_Healthy;
    Handle<Hero_ActiveSkill> activeSkill;
    Handle<BaseAnimate> animate;

    void Init() override;
    bool running() const { return m_phase != Phase::off; }
    // Scaled time at which the next buff is due (while waiting).
    double nextBuff() const { return m_until; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override { m_phase = Phase::off; }

    static void Reflect(Fields<Andor_Intrinsic1>& f) {
        f.Field("layerTarget", &Andor_Intrinsic1::layerTarget).Field("stateBuff", &Andor_Intrinsic1::stateBuff);
    }

private:
    enum class Phase { off, waiting, waitingSkill };
    void Schedule();
    void Buff();

    Phase m_phase = Phase::off;
    double m_until = 0;
    std::vector<Collider2D*> m_colliders;
    std::vector<GameObject*> m_done;
};

} // namespace lw
