#pragma once
// The ordinary death of an enemy: one less enemy to wait for, the kill gold
// and the hero bonus, the death animation and sound, a fade and the despawn.
//
// Contract
// - On knock-down (subscribed once, when the object first wakes, so that a
//   kill in the enemy's first frame counts), in this order: Money +
//   currentData.price; in normal mode on stages 1 to 5 the pooled "GoldPop" at
//   the enemy; all tracks cleared and one of stateDies (at random) played once
//   on track 2; one of `sounds` (at random) played; the enemy leaves the count
//   (GamePlay_SpawnEnemies::EnemyKilled with the price as its gold). Empty
//   lists and empty names are skipped.
// - Then, timed in Update: the death animation's length plus 1.5 s, a fade
//   of the skeleton's alpha from 1 to 0 by 4 per second, the tracks cleared,
//   and after that frame the alpha back to 1 and the despawn.
// - Hero bonus, after the gold: the taker of the killing hit, or the shooter
//   that a shot carries (ITaker; nothing when it is gone), pays on top the
//   whole part of its IHeroGoldBonus share times the price. Other killers
//   add nothing.
// - A respawn of the object before the despawn (Init) cancels the sequence.
// - Execute (the execution strike, IEnemyExecution): refused for a boss's
//   definition and for an enemy already down; otherwise hp 0 without a
//   knock-down, EnemyKilled with gold 0 and by "execution", and the despawn
//   at once, without the death clip.

#include "battle/core/IEnemyExecution.h"
#include "battle/core/IObjectInit.h"
#include "enemies/EnemyDeath.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class BaseAnimate;
class Base_Data;
class Base_Healthy;

class Enemy_Destroy : public Component, public IObjectInit, public IEnemyExecution {
public:
    static constexpr float kWaitAfterDeath = 1.5f;

    std::vector<std::string> sounds;
    std::vector<std::string> stateDies;
    Handle<Base_Healthy> base_Healthy;
    Handle<Base_Data> base_Data;
    Handle<BaseAnimate> animate;

    void OnKnockedDown();
    void OnKnockDownByTaker(Component* taker);
    void Init() override { m_death.Stop(); }
    bool Execute() override;

    // The execution strike's removal of `enemy` (see Execute), shared by the
    // kits' death components; false, changing nothing, for a boss or an
    // enemy already down.
    static bool RemoveByExecution(GameObject* enemy);
    // The hero's share of a kill's gold (0 for any other killer).
    static int HeroBonus(Component* taker, int price);
    // The unit credited with a hit: the taker itself, or the shooter a shot carries.
    static Component* ResolveTaker(Component* taker);

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    static void Reflect(Fields<Enemy_Destroy>& f) {
        f.Field("sounds", &Enemy_Destroy::sounds).Field("stateDies", &Enemy_Destroy::stateDies);
    }

private:
    void Subscribe();

    EnemyDeathSequence m_death;
    bool m_subscribed = false;
};

} // namespace lw
