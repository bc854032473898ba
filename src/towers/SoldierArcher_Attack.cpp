/*
 * Turns a target into arrows in two steps: Attack stores the target and starts the shooting
 * animation, then the animation's event, received through the hook that Start installs, makes Fire
 * choose the shot. The target can vanish between the two, so it is held by handle and looked up
 * again. The hit and the period come from the TowerArcher_Attack, the branch and skills from the
 * Tower, and the chances from the tower's database. Arrows are spawned through ProjectileSources,
 * armed and only then fired.
 */
#include "towers/SoldierArcher_Attack.h"

#include "battle/core/IRope.h"
#include "data/ArcherDatabase.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "shell/BaseAnimate.h"
#include "shell/Extensions.h"
#include "towers/Tower.h"
#include "towers/TowerArcher_Attack.h"
#include "towers/Tower_Attack.h"
#include "towers/Tower_Data.h"
#include "towers/projectiles/Arrow.h"
#include "towers/projectiles/ArrowPointer.h"
#include "towers/projectiles/ArrowPointerStraight.h"
#include "towers/projectiles/ProjectileSources.h"

#include <algorithm>

namespace lw {

void SoldierArcher_Attack::Awake() {
    if (!animate)
        animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
    if (!towerArcher_Attack)
        towerArcher_Attack = Handle<TowerArcher_Attack>(gameObject()->GetComponentInParent<TowerArcher_Attack>(true));
    if (!tower_Data)
        tower_Data = Handle<Tower_Data>(gameObject()->GetComponentInParent<Tower_Data>(true));
    if (!tower)
        tower = Handle<Tower>(gameObject()->GetComponentInParent<Tower>(true));
}

void SoldierArcher_Attack::Start() {
    BaseAnimate* a = animate.Get();
    if (!a)
        return;
    a->SetAnimation(stateIdle, 0, true);
    // One hook is enough for the component's life; a second would loose two shots for each event.
    // The captured handle makes a late event harmless after the archer is destroyed.
    if (!m_subscribed) {
        Handle<SoldierArcher_Attack> self(this);
        a->AddEvent([self](TrackEntry& entry, const SkeletonEvent& event) {
            if (SoldierArcher_Attack* soldier = self.Get())
                soldier->OnEvent(entry, event);
        });
        m_subscribed = true;
    }
}

// Null without a tower or when its database is of another type; the chance skills and the skill 3
// ratio then count as not bought.
const ArcherDatabase* SoldierArcher_Attack::archerDatabase() const {
    const Tower* t = tower.Get();
    return t ? dynamic_cast<const ArcherDatabase*>(t->database()) : nullptr;
}

bool SoldierArcher_Attack::SkillBought(int skill) const {
    const Tower* t = tower.Get();
    return t && t->skillLevel() >= skill;
}

Damager SoldierArcher_Attack::damager() const {
    const TowerArcher_Attack* element = towerArcher_Attack.Get();
    return element ? element->damager() : Damager();
}

// A period of 2 with a ratio of 0.5 gives 1 once skill 3 is bought. Without a tower attack the
// result is 0, which attackSpeed has to handle.
float SoldierArcher_Attack::timeAttack() const {
    const TowerArcher_Attack* element = towerArcher_Attack.Get();
    float period = element ? element->timeAttack() : 0;
    const ArcherDatabase* d = archerDatabase();
    return d && SkillBought(3) ? period * d->ratioXSpeedAbility3 : period;
}

// A period of 0.5 plays at speed 2, while 1 or longer plays at normal speed. The test for t > 0
// keeps a zero period from being divided by.
float SoldierArcher_Attack::attackSpeed() const {
    float t = timeAttack();
    return t > 0 ? std::max(1.0f, 1 / t) : 1.0f;
}

// The chance comes last in the test, so nothing is drawn while the skill is not bought. The same
// holds for the two tests below.
bool SoldierArcher_Attack::hasAbility1() const {
    const ArcherDatabase* d = archerDatabase();
    return d && SkillBought(1) && Extensions::GetRandomPercent(d->percentageAbility1);
}

bool SoldierArcher_Attack::hasAbility2() const {
    const ArcherDatabase* d = archerDatabase();
    return d && SkillBought(2) && Extensions::GetRandomPercent(d->percentageAbility2);
}

bool SoldierArcher_Attack::hasAbility4() const {
    const ArcherDatabase* d = archerDatabase();
    return d && SkillBought(4) && Extensions::GetRandomPercent(d->percentageAbility4);
}

void SoldierArcher_Attack::Attack(GameObject* newTarget) {
    // Stored even when null, so an event still due from an earlier attack finds no target and
    // shoots nothing.
    target = ObjectHandle(newTarget);
    if (!newTarget)
        return;
    // The archer is flipped unless the target is strictly to its right, so an equal x flips it
    // too.
    transform().SetLocalFlipY(!(newTarget->transform().position().x > transform().position().x));
    if (BaseAnimate* a = animate.Get())
        a->ForceAnimation(stateAttack, 1, attackSpeed());
}

void SoldierArcher_Attack::OnEvent(TrackEntry&, const SkeletonEvent& event) {
    if (event.name == eventAttack)
        Fire();
}

Vector3 SoldierArcher_Attack::AttackPoint() const {
    const GameObject* p = posAttack.Get();
    return p ? p->transform().position() : transform().position();
}

// Static and without any archer state, so the arrow can call it whatever has become of the archer;
// a null victim or one without IRope is left alone.
void SoldierArcher_Attack::RopeTarget(GameObject* victim) {
    if (IRope* rope = victim ? victim->GetComponent<IRope>() : nullptr)
        rope->Rope(kRopeTime, kRopeEffect);
}

void SoldierArcher_Attack::FireArrow(const std::string& source, GameObject* victim, Damager hit,
                                     Damager::Callback onDamaged) {
    GameObject* o = ProjectileSources::Spawn(source, AttackPoint());
    Arrow* arrow = o ? o->GetComponent<Arrow>() : nullptr;
    if (!arrow) {
        // A spawned object without the expected arrow component is switched off again, or it would
        // stay active on the field with nothing driving it.
        if (o)
            o->SetActive(false);
        return;
    }
    arrow->damager = hit;
    arrow->onDamaged = onDamaged;
    arrow->stunData = {};
    arrow->taker(nullptr);
    // Comes last, once the fields above have replaced whatever a pooled arrow still carried.
    arrow->Fire(victim);
}

void SoldierArcher_Attack::FireVolley(GameObject* victim) {
    const uint32_t layer = towerArcher_Attack ? towerArcher_Attack->layerTarget() : 0;
    // The position is copied once, so the whole volley scatters around the same centre.
    const Vector3 at = victim->transform().position();
    RandomSource& random = Random::Game();
    for (int i = 0; i < kVolleyCount; ++i) {
        GameObject* o = ProjectileSources::Spawn(arrowSmoothSource, AttackPoint());
        ArrowPointer* arrow = o ? o->GetComponent<ArrowPointer>() : nullptr;
        if (!arrow) {
            if (o)
                o->SetActive(false);
            return;
        }
        float dx = random.Range(-0.5f, 0.5f);
        float dy = random.Range(-0.5f, 0.5f);
        arrow->layerOpponent = layer;
        // Asked for inside the loop, so each arrow gets its own hit and not a copy of one roll.
        arrow->damager = damager();
        arrow->Fire({at.x + dx, at.y + dy, at.z + dy}, 0);
    }
}

void SoldierArcher_Attack::FireRain(GameObject* victim) {
    const uint32_t layer = towerArcher_Attack ? towerArcher_Attack->layerTarget() : 0;
    const Vector3 at = victim->transform().position();
    // Room is made before the first spawn of the rain.
    ProjectileSources::Reserve(arrowSmoothStraightSource, kRainRoom);
    RandomSource& random = Random::Game();
    for (int i = 0; i < kRainCount; ++i) {
        float dx = random.Range(-1.0f, 1.0f);
        float dy = 0.7f * random.Range(-1.0f, 1.0f);
        Vector3 point{at.x + dx, at.y + dy, at.z + dy};
        // With the target at (2, 1, 1), dx = 0.5 and dy = -0.35, the arrow aims at (2.5, 0.65,
        // 0.65) and starts at (3, 4.65, 0.65).
        GameObject* o = ProjectileSources::Spawn(arrowSmoothStraightSource, point + Vector3{0.5f, 4, 0});
        ArrowPointerStraight* arrow = o ? o->GetComponent<ArrowPointerStraight>() : nullptr;
        if (!arrow) {
            if (o)
                o->SetActive(false);
            return;
        }
        arrow->layerOpponent = layer;
        arrow->damager = damager();
        arrow->Fire(point, random.Range(0.0f, 0.5f));
    }
}

void SoldierArcher_Attack::Fire() {
    GameObject* victim = target.Get();
    if (!victim)
        return;
    const Tower* t = tower.Get();
    RandomSource& random = Random::Game();
    // The number is drawn only at the last node of branch 1; a failed draw falls through to the
    // skills below.
    if (t && t->IsMaxBranch(1) && random.Range(1, 100) < 20) {
        Damager hit = damager();
        hit.damage *= 2;
        hit.action = DamageAction::headshot;
        FireArrow(arrowHeadShotSource, victim, hit, {});
        return;
    }
    if (t && t->IsMaxBranch(2) && random.Range(1, 100) < 10) {
        FireArrow(arrowRopeSource, victim, damager(), Damager::Callback::Function(&SoldierArcher_Attack::RopeTarget));
        return;
    }
    // The order gives the volley priority over the rain: if both chances were one half, half of
    // the shots reaching this point would be volleys and a quarter rains.
    if (hasAbility1()) {
        FireVolley(victim);
        return;
    }
    if (hasAbility4()) {
        FireRain(victim);
        return;
    }
    Damager hit = damager();
    // Rolled only when neither volley nor rain came up. The hit is a local copy, so doubling it
    // affects this arrow alone: 10 becomes 20.
    if (hasAbility2()) {
        hit.damage *= 2;
        hit.action = DamageAction::headshot;
    }
    FireArrow(arrowSource, victim, hit, {});
}

} // namespace lw
