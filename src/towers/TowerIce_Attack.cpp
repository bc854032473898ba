/*
 * Runs the ice tower's attack along two paths. Attack starts the throw animation and may at once
 * send a tornado and a snowball unit, each on its own roll; the balls wait for the animation
 * event, which passes through OnAnimationEvent and OnEvent to Fire. Fire takes its own target
 * list, so the balls need not go to the target given to Attack. Awake has to find the BaseAnimate
 * before Start subscribes to it.
 */
#include "towers/TowerIce_Attack.h"

#include "data/IceDatabase.h"
#include "platform/GameObject.h"
#include "platform/nav/NavMesh.h"
#include "shell/BaseAnimate.h"
#include "shell/Extensions.h"
#include "towers/Snowball.h"
#include "towers/Tower.h"
#include "towers/TowerEvents.h"
#include "towers/TowerPoint.h"
#include "towers/Tower_Attack.h"
#include "towers/Tower_Data.h"
#include "towers/projectiles/BallIceTower.h"
#include "towers/projectiles/ProjectileSources.h"
#include "towers/projectiles/Tornado.h"

#include <algorithm>

namespace lw {

void TowerIce_Attack::Awake() {
    TowerElement_Attack::Awake();
    if (Tower_Attack* attack = tower_Attack.Get())
        attack->ReserveTargets(kCrowdRoom);
    if (!animate)
        animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
    if (!tower_Data)
        tower_Data = Handle<Tower_Data>(gameObject()->GetComponentInParent<Tower_Data>(true));
}

void TowerIce_Attack::Start() {
    ListenToEvents(animate.Get());
}

TowerPoint* TowerIce_Attack::towerPoint() const {
    const Tower_Attack* a = tower_Attack.Get();
    return a ? a->towerPoint() : nullptr;
}

bool TowerIce_Attack::hasAbility1() const {
    const IceDatabase* d = kindDatabase<IceDatabase>();
    if (!d || !SkillBought(1))
        return false;
    // Skill 2 adds to the chance of the same roll instead of making a second one: 10 and 5 give
    // one roll at 15.
    return Extensions::GetRandomPercent(d->percentageAbility1 + (SkillBought(2) ? d->percentageAbility2 : 0));
}

bool TowerIce_Attack::hasAbility3() const {
    const IceDatabase* d = kindDatabase<IceDatabase>();
    // The roll stands last, so without skill 3 no random number is drawn.
    return d && SkillBought(3) && Extensions::GetRandomPercent(d->percentageAbility3);
}

float TowerIce_Attack::timeFreeze() const {
    const IceDatabase* d = kindDatabase<IceDatabase>();
    // Skill 4 replaces kFreezeTime and does not add to it: a percentage of 200 gives 1 + 2 = 3 s.
    if (d && SkillBought(4))
        return 1 + d->percentageAbility4 / 100;
    return kFreezeTime;
}

float TowerIce_Attack::attackSpeed() const {
    const float period = timeAttack();
    // A period of 0.25 s plays at speed 4 and one of 2 s at 1; a zero period, as without a tower
    // attack, is kept out of the division.
    return period > 0 ? std::max(1.0f, 1 / period) : 1.0f;
}

void TowerIce_Attack::Log(const char* action) const {
    if (const TowerPoint* point = towerPoint())
        TowerEvents::RecordAction(*point, tower(), action);
}

void TowerIce_Attack::Attack(GameObject* t) {
    if (!t)
        return;
    target = ObjectHandle(t);
    // Without a BaseAnimate no event follows and no ball is thrown, yet both rolls below still
    // take place.
    if (BaseAnimate* a = animate.Get())
        a->ForceAnimation(stateAttack, 1, attackSpeed());
    if (hasAbility1())
        SendTornado(t);
    if (hasAbility3())
        SendSnowball(t);
}

void TowerIce_Attack::SendTornado(GameObject* t) {
    GameObject* o = ProjectileSources::Spawn(tornadoSource, t->transform().position());
    Tornado* tornado = o ? o->GetComponent<Tornado>() : nullptr;
    if (!tornado) {
        if (o)
            o->SetActive(false);
        return;
    }
    // Set on each spawn and before SetTarget, since a pooled tornado may still carry the values of
    // its last use.
    tornado->speed = kTornadoSpeed;
    tornado->timeLife = kTornadoLife;
    tornado->layerTarget = layerTarget();
    tornado->SetTarget(t);
    Log("tornado");
}

void TowerIce_Attack::SendSnowball(GameObject* t) {
    const TowerPoint* point = towerPoint();
    const Vector3 at = point ? point->transform().position() : transform().position();
    // The unit starts at the tower's point and not at the target, so it is the point's ground that
    // is tested. Testing before the spawn leaves nothing to put back.
    if (!NavMesh::IsWalkable(at.XY()))
        return;
    GameObject* o = ProjectileSources::Spawn(snowballSource, at);
    Snowball* unit = o ? o->GetComponent<Snowball>() : nullptr;
    if (!unit) {
        if (o)
            o->SetActive(false);
        return;
    }
    unit->SetTarget(t);
    Log("snowballUnit");
}

void TowerIce_Attack::OnEvent(TrackEntry&, const SkeletonEvent& event) {
    if (event.name == eventAttack)
        Fire();
}

void TowerIce_Attack::ThrowBall(GameObject* t) {
    const GameObject* from = posAttack.Get();
    GameObject* o =
        ProjectileSources::Spawn(weaponSource, from ? from->transform().position() : transform().position());
    BallIceTower* ball = o ? o->GetComponent<BallIceTower>() : nullptr;
    if (!ball) {
        if (o)
            o->SetActive(false);
        return;
    }
    ball->damager = damager();
    ball->timeFreeze = timeFreeze();
    ball->Fire(t);
}

void TowerIce_Attack::Fire() {
    Tower_Attack* attack = tower_Attack.Get();
    if (!attack)
        return;
    // The balls' flights start no search, so the list stays valid while they
    // leave.
    const auto& found = attack->FindTargets();
    // spead is raised to at least 0 before the cast, because a negative int would become a huge
    // size_t and let every found target through. With 5 found and spead 3, three balls leave; with
    // 2 found, two.
    const size_t count = std::min(found.size(), size_t(std::max(spead, 0)));
    for (size_t i = 0; i < count; ++i)
        ThrowBall(found[i]);
}

} // namespace lw
