#pragma once
// Kamui's heal: now and then he stands still and heals every wounded ally
// of the map on `layerTarget`.
//
// Contract
// - Init (every spawn) starts the loop IEHeal when intrinsic 2 is unlocked
//   and it is not already running; it runs until the hero object is
//   deactivated: wait timeIntrinsic2; then, each pass, wait until the skill
//   animation is over and Kamui stands still; alive: collect every ally
//   within 30 on `layerTarget` that can heal; none: wait 0.5 s and pass
//   again; some: force `stateBuff` once on track 2, wait timeIntrinsic2 and
//   pass again. Dead: pass again next frame.
// - Every animation event of `stateBuff`, whatever its name, heals each
//   collected ally by healIntrinsic2 (IHeal::Heal).
// - action(): `stateBuff` plays on track 2 (Kamui_Motor stops him then).

#include "battle/core/IObjectInit.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lw {

class Ally_Motor;
class BaseAnimate;
class Base_Healthy;
class Collider2D;
class Hero_ActiveSkill;
class Hero_Data;
class IHeal;

class Kamui_Intrinsic2 : public Component, public IObjectInit {
public:
    static constexpr float kReach = 30;
    static constexpr float kIdleRetry = 0.5f;

    uint32_t layerTarget = 0;
    std::string stateBuff;
    Handle<Hero_Data> hero_Data;
    Handle<Hero_ActiveSkill> activeSkill;
    Handle<Base_Healthy> base_Healthy;
    Handle<Ally_Motor> ally_Motor;
    Handle<BaseAnimate> animate;
    std::vector<IHeal*> heals;

    void Init() override;
    bool action() const;
    float timeAction() const;
    float damageHeal() const;
    bool running() const { return m_running; }

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    static void Reflect(Fields<Kamui_Intrinsic2>& f) {
        f.Field("layerTarget", &Kamui_Intrinsic2::layerTarget).Field("stateBuff", &Kamui_Intrinsic2::stateBuff);
    }

private:
    Routine IEHeal();
    bool Ready() const;
    void Collect();
    void Heal();

    bool m_running = false;
    std::vector<Collider2D*> m_colliders;
};

} // namespace lw
