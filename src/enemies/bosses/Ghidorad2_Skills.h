#pragma once
// Ghidorad2's four skills. Each IEAction forces its clip on track 2 and
// waits its length; each reacts to events only while its own clip plays.
//
// Contract
// - Ghidorad2_BlowFireAction: first life only (destroy's lives == 2), with
//   a target anywhere on the view. At eventAttack: with the finder's first
//   target, a pooled burnBallSource at posAttack (z = y) gets damagers of
//   kDamage and kBurn and the finder's opponent layer, and flies from
//   posAttackHead to the target; "ghidorad_blowFire" plays with or without
//   a target.
// - Ghidorad2_FireGhostAction: second life only (lives == 1), with a target
//   within 20 of the dragon. At each event: one of the finder's targets at
//   a uniform index (none: nothing) gets a pooled ballSource from posAttack
//   with damagers of kDamage and kBurn and the finder's layer.
// - Ghidorad2_SmashAction: with a target within 3. The clip is one of
//   stateSmashs at a uniform index. At each event of any of them every unit
//   found takes kDamage, burns ("ghidorad", kBurn over kTime s) and, as a
//   tower point, is shut kTime s with "TowerDeactivate_Burn"; the camera
//   shakes 1 s.
// - Ghidorad2_TailAction: with a target within 2 of the tail. At each event
//   every unit found takes kDamage and is stunned kStun s if it can be;
//   "explosive_type1" plays.
// Frame loop only.

#include "enemies/bosses/Ghidorad2_Finders.h"
#include "enemies/bosses/Ghidorad2_SkillAction.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class Ghidorad2_Destroy;

class Ghidorad2_BlowFireAction final : public Ghidorad2_SkillAction {
public:
    static constexpr float kDamage = 10000;
    static constexpr float kBurn = 1200;

    std::string stateBlowFire;
    std::string eventAttack;
    std::string burnBallSource;
    ObjectHandle posAttack;
    ObjectHandle posAttackHead;
    Handle<Ghidorad2_BlowFireAction_FindTarget> findTarget;
    Handle<Ghidorad2_Destroy> destroy;

    bool CanAttack() override;
    const char* skillName() const override { return "BlowFire"; }
    void Awake() override;

    static void Reflect(Fields<Ghidorad2_BlowFireAction>& f) {
        f.Field("stateBlowFire", &Ghidorad2_BlowFireAction::stateBlowFire)
            .Field("eventAttack", &Ghidorad2_BlowFireAction::eventAttack)
            .Field("burnBallSource", &Ghidorad2_BlowFireAction::burnBallSource)
            .Field("posAttack", &Ghidorad2_BlowFireAction::posAttack)
            .Field("posAttackHead", &Ghidorad2_BlowFireAction::posAttackHead);
    }

protected:
    Routine IEAction() override;
    void OnEvent(TrackEntry& entry, const SkeletonEvent& event) override;
};

class Ghidorad2_FireGhostAction final : public Ghidorad2_SkillAction {
public:
    static constexpr float kDamage = 20000;
    static constexpr float kBurn = 2000;

    std::string stateFireGhost;
    std::string ballSource;
    ObjectHandle posAttack;
    Handle<Ghidorad2_FireGhostAction_FindTarget> findTarget;
    Handle<Ghidorad2_Destroy> destroy;

    bool CanAttack() override;
    const char* skillName() const override { return "FireGhost"; }
    void Awake() override;

    static void Reflect(Fields<Ghidorad2_FireGhostAction>& f) {
        f.Field("stateFireGhost", &Ghidorad2_FireGhostAction::stateFireGhost)
            .Field("ballSource", &Ghidorad2_FireGhostAction::ballSource)
            .Field("posAttack", &Ghidorad2_FireGhostAction::posAttack);
    }

protected:
    Routine IEAction() override;
    void OnEvent(TrackEntry& entry, const SkeletonEvent& event) override;

private:
    std::vector<GameObject*> m_found;
};

class Ghidorad2_SmashAction final : public Ghidorad2_SkillAction {
public:
    static constexpr float kDamage = 32000;
    static constexpr float kBurn = 10000;
    static constexpr float kTime = 5;
    static constexpr float kShake = 1;
    static constexpr const char* kBurnId = "ghidorad";
    static constexpr const char* kDeactivateEffect = "TowerDeactivate_Burn";

    std::vector<std::string> stateSmashs;
    Handle<Ghidorad2_SmashAction_FindTarget> findTarget;

    bool CanAttack() override;
    const char* skillName() const override { return "Smash"; }
    void Awake() override;

    static void Reflect(Fields<Ghidorad2_SmashAction>& f) {
        f.Field("stateSmashs", &Ghidorad2_SmashAction::stateSmashs);
    }

protected:
    Routine IEAction() override;
    void OnEvent(TrackEntry& entry, const SkeletonEvent& event) override;

private:
    std::vector<GameObject*> m_found;
};

class Ghidorad2_TailAction final : public Ghidorad2_SkillAction {
public:
    static constexpr float kDamage = 5000;
    static constexpr float kStun = 5;

    std::string stateTailSmash;
    Handle<Ghidorad2_TailAction_FindTarget> findTarget;

    bool CanAttack() override;
    const char* skillName() const override { return "Tail"; }
    void Awake() override;

    static void Reflect(Fields<Ghidorad2_TailAction>& f) {
        f.Field("stateTailSmash", &Ghidorad2_TailAction::stateTailSmash);
    }

protected:
    Routine IEAction() override;
    void OnEvent(TrackEntry& entry, const SkeletonEvent& event) override;

private:
    std::vector<GameObject*> m_found;
};

} // namespace lw
