#pragma once
// The base of the enemy attacks that play one attack clip and land their
// hits on its animation events (the melee blow, the archer's shot and the
// attack kits).
//
// Contract
// - PlayAttack(state) plays `state` once on track 1 at AttackSpeed(); while
//   it plays, every animation event of track 1 goes to OnAttackEvent with
//   the clip's name, and the attack ends (EndAttack) once the clip has
//   played out (its length / AttackSpeed() of game time at the skeleton's
//   time scale, so a stun holds the clip and its events). It returns false
//   and plays nothing without a skeleton, without a name, or for a clip of
//   no length: the kit then lands its hit at once and calls EndAttack.
// - A spawn or a despawn stops the clip's attack (no more events reach the
//   kit).
// - Timed in Update: an attack allocates nothing.

#include "enemies/Enemy_Attack.h"
#include "platform/Handle.h"
#include "platform/Math.h"

#include <string>
#include <string_view>

namespace lw {

struct SkeletonEvent;

class Enemy_ClipAttack : public Enemy_Attack {
public:
    void Start() override;
    void Update() override;

protected:
    bool PlayAttack(const std::string* state);
    // An animation event of track 1 while the attack's clip plays.
    virtual void OnAttackEvent(std::string_view clip, const SkeletonEvent& e) = 0;
    void CancelAttack() override { m_playing = false; }
    bool playing() const { return m_playing; }
    // The position of `at`, or the enemy's own when it is unset or gone.
    Vector3 PointOf(const ObjectHandle& at) const;
    // A pooled thrown ball of `source` (ThrownBall) leaving from `from`
    // with a new hit of the enemy's damage, thrown at `target`.
    void ThrowBall(const std::string& source, const ObjectHandle& from, GameObject* target);

private:
    bool m_playing = false;
    float m_left = 0;
};

} // namespace lw
