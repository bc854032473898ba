#pragma once
// An enemy that a hero's execution strike can take off the field at once,
// found on the enemy's object (GetComponent<IEnemyExecution>). Bosses do not
// yield to it.
//
// Contract
// - Execute() on an enemy that is alive and not a boss: its hp set to 0
//   without a knock-down (no kill reward, no death clip), one less enemy to
//   wait for, "enemy_killed" logged with by "execution" and gold 0, and the
//   enemy despawned. True when it did so; false (nothing changed) for a boss
//   or an enemy already down.

namespace lw {

class IEnemyExecution {
public:
    virtual ~IEnemyExecution() = default;
    virtual bool Execute() = 0;
};

} // namespace lw
