/*
 * Loops over finding a target, choosing one of two clips by its distance and letting the clip's
 * skeleton events do the actual shooting or summoning. The target sits in m_target between the
 * choice and the event, so a shot goes to whatever that handle still resolves to when the event
 * arrives. The loop runs only after Init, and the clips have an effect only once Start has hooked
 * their events.
 */
#include "scripts/Captain_Attack.h"

#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "battle/map/Map.h"
#include "battle/state/IBattleServices.h"
#include "data/EnemyDatabase.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "shell/BaseAnimate.h"
#include "towers/projectiles/Bullet.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw {

void Captain_Attack::Awake() {
    m_animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void Captain_Attack::Start() {
    if (BaseAnimate* a = m_animate.Get()) {
        // The callback holds a handle instead of this, so an event that arrives after the
        // component is gone does nothing.
        Handle<Captain_Attack> self(this);
        a->AddEvent([self](TrackEntry& entry, const SkeletonEvent&) {
            if (Captain_Attack* s = self.Get())
                s->OnEvent(entry);
        });
    }
}

Vector3 Captain_Attack::posCheck() const {
    return transform().position();
}

void Captain_Attack::Init() {
    m_target = {};
    // Keeps a repeated Init from running two attack loops side by side; it also cuts short a
    // summon still in progress.
    StopAllCoroutines();
    StartCoroutine(IEAttack());
}

Routine Captain_Attack::IEAttack() {
    co_await WaitEndOfFrame{};
    for (;;) {
        if (GameObject* t = FindTarget()) {
            Attack(t);
            co_await WaitForSeconds{kAttackWait};
        } else {
            co_await WaitForSeconds{kSearchWait};
        }
    }
}

bool Captain_Attack::IsAttack() {
    BaseAnimate* a = m_animate.Get();
    return a && (a->IsAnimation(stateAttack, 1) || a->IsAnimation(stateSummon, 1));
}

void Captain_Attack::Attack(GameObject* t) {
    m_target = ObjectHandle(t);
    if (!t)
        return;
    // The comparison is strict: with rangeFire 5, a target 4.9 away is shot at, while one at
    // exactly 5 brings a summon.
    const bool fire = Vector3::Distance(t->transform().position(), transform().position()) < rangeFire;
    BaseAnimate* a = m_animate.Get();
    // Once the clip has started, its events carry out the effect, so returning here keeps a shot
    // or summon from happening twice.
    if (a && a->ForceAnimation(fire ? stateAttack : stateSummon, 1, 1))
        return;
    if (fire)
        Fire();
    else
        StartSummon();
}

void Captain_Attack::OnEvent(TrackEntry& entry) {
    if (entry.trackIndex() != 1)
        return;
    if (entry.animationName() == stateAttack)
        Fire();
    else if (entry.animationName() == stateSummon)
        StartSummon();
}

void Captain_Attack::Fire() {
    GameObject* t = m_target.Get();
    if (!t || weaponSource.empty())
        return;
    const GameObject* muzzle = posAttack.Get();
    GameObject* shot =
        ProjectileSources::Spawn(weaponSource, muzzle ? muzzle->transform().position() : transform().position());
    Bullet* bullet = shot ? shot->GetComponent<Bullet>() : nullptr;
    if (!bullet) {
        LW_LOG_WARN("the Captain's bullet '" + weaponSource + "' has no Bullet");
        return;
    }
    bullet->damager = Damager(kDamage);
    const float x = Random::Cosmetic().Range(-0.5f, 0.5f), y = Random::Cosmetic().Range(-0.2f, 0.2f);
    bullet->Fire(t, Vector3{x, y, 0});
    BattleServices().PlaySound("shoot");
}

void Captain_Attack::StartSummon() {
    BattleServices().PlaySound(Random::Cosmetic().Range(1, 3) == 1 ? "captain_summon_1" : "captain_summon_2");
    StartCoroutine(IESummon());
}

Routine Captain_Attack::IESummon() {
    // With two roads to serve, one call releases six enemies: two at once, two after 1 s and two
    // after 2 s.
    for (int i = 0; i < kSummons; ++i) {
        SummonOnce();
        co_await WaitForSeconds{kSummonGap};
    }
}

void Captain_Attack::SummonOnce() {
    GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance();
    const std::vector<Road>* ways = Map::GetWays(WayType::normal, MovementType::road);
    if (!spawner || !dataSummon || !ways)
        return;
    auto summonOn = [&](const Road& road) {
        if (road.empty())
            return;
        // The lane is drawn from the game random, while sounds and the shot's offset use the
        // cosmetic one, so those draws stay out of the game's sequence.
        const int lane = Random::Game().Range(0, int(road.size()));
        const Lane& points = road[size_t(lane)];
        spawner->ReleaseEnemy(dataSummon->enemyID, road, lane, 0, points.empty() ? Vector3{} : points.front(),
                              "captain_summon");
    };
    if (roads.empty()) {
        for (const Road& road : *ways)
            summonOn(road);
        return;
    }
    // An index listed twice gets two enemies per pass. A bad index is logged and skipped without
    // stopping the rest.
    for (int index : roads)
        if (index >= 0 && index < int(ways->size()))
            summonOn((*ways)[size_t(index)]);
        else
            LW_LOG_WARN("the Captain's summon names road " + std::to_string(index) + ", which the map has not");
}

} // namespace lw
