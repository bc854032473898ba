/*
 * Walks the hero into range of a chosen point, then fires overlapping volleys around it for as
 * long as the skill animation lasts. Action stores the point, the walk goal and the callback, and
 * Arrive asks the base to accept the use before ForceSkill plays the animation. The animation's
 * event starts IEBarrage, which launches one IEVolley after another. Both routines stop by polling
 * action(), so clearing or replacing the animation on track 2 ends the shooting. Volleys aim
 * around posSkill, not around the place where the hero stands.
 */
#include "allies/heroes/cowboy/Cowboy_ActiveSkill.h"

#include "allies/Ally_Motor.h"
#include "allies/heroes/Hero_Attack.h"
#include "allies/heroes/Hero_Data.h"
#include "allies/heroes/cowboy/CowboyShot.h"
#include "allies/heroes/cowboy/Cowboy_ActiveSkill_FindTarget.h"
#include "battle/core/Body.h"
#include "data/CowboyDatabase.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "shell/BaseAnimate.h"
#include "shell/Extensions.h"
#include "towers/projectiles/BulletCowboy.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lw {
namespace {

// A volley remembers its targets across its waits; more than this many
// enemies within 1.5 of the point are not all aimed at by one volley.
constexpr size_t kCowboyVolleyTargets = 32;

} // namespace

void Cowboy_ActiveSkill::Awake() {
    Hero_ActiveSkill::Awake();
    ally_Motor = Handle<Ally_Motor>(gameObject()->GetComponent<Ally_Motor>());
    hero_Data = Handle<Hero_Data>(gameObject()->GetComponent<Hero_Data>());
    hero_Attack = Handle<Hero_Attack>(gameObject()->GetComponent<Hero_Attack>());
    body = Handle<Body>(gameObject()->GetComponent<Body>());
    findTarget = Handle<Cowboy_ActiveSkill_FindTarget>(gameObject()->GetComponent<Cowboy_ActiveSkill_FindTarget>());
    if (Cowboy_ActiveSkill_FindTarget* finder = findTarget.Get())
        finder->ReserveTargets(kCowboyVolleyTargets);
}

void Cowboy_ActiveSkill::Start() {
    if (BaseAnimate* a = animate.Get()) {
        Handle<Cowboy_ActiveSkill> self(this);
        a->AddEvent([self](TrackEntry& e, const SkeletonEvent& ev) {
            if (Cowboy_ActiveSkill* s = self.Get())
                s->OnEvent(e.animationName(), ev.name);
        });
    }
}

bool Cowboy_ActiveSkill::action() const {
    BaseAnimate* a = animate.Get();
    return a && !stateSkill.empty() && a->IsAnimation(stateSkill, 2);
}

bool Cowboy_ActiveSkill::CanAction() const {
    const Ally_Motor* motor = ally_Motor.Get();
    // A hero whose speed factor is 0 could not complete the walk, so the use is turned down before
    // a move order is given.
    return Alive() && motor && motor->speedMultiply() > 0;
}

Vector3 Cowboy_ActiveSkill::WalkPoint(Vector3 from, Vector3 point) const {
    const Hero_Attack* attack = hero_Attack.Get();
    float r = attack ? attack->GetRange() : 0;
    float d = Vector3::Distance(from, point);
    // The zero test keeps the division below defined even if the range were negative.
    if (d == 0 || d <= r)
        return from;
    // With the hero at x = 0, the point at x = 10 and a range of 4, the result is 10 - 10 * 0.4 =
    // 6, which is 4 short of the point.
    return point + (from - point) * (r / d);
}

void Cowboy_ActiveSkill::Action(Vector3 position, UsedCallback callBack) {
    // The signal and the turn come before CanAction, so they happen even when the use goes no
    // further.
    if (actionStart)
        actionStart();
    posSkill = Extensions::ToPos2D(position);
    if (Body* b = body.Get())
        b->RotateTo(posSkill);
    if (!CanAction())
        return;
    m_walkPoint = WalkPoint(transform().position(), posSkill);
    // Kept in a member because the use is only settled at the end of the walk, where Arrive picks
    // it up.
    m_callBack = std::move(callBack);
    if (Ally_Motor* motor = ally_Motor.Get())
        motor->SetDestination(
            m_walkPoint, [this](bool ok) { Arrive(ok); }, kWalkMultiply);
}

void Cowboy_ActiveSkill::Arrive(bool ok) {
    UsedCallback callBack = std::move(m_callBack);
    m_callBack = nullptr;
    // Alive is asked again because the hero may have fallen during the walk.
    if (!ok || !Alive())
        return;
    if (!ActionBase(m_walkPoint, callBack))
        return;
    ForceSkill(m_walkPoint);
}

// The position is ignored, as the volleys read posSkill. The track must match the one action()
// queries, or the barrage would end before its first volley.
void Cowboy_ActiveSkill::ForceSkill(Vector3) {
    if (BaseAnimate* a = animate.Get())
        a->ForceAnimation(stateSkill, 2, 1);
}

Damager Cowboy_ActiveSkill::damager() const {
    const Hero_Data* d = hero_Data.Get();
    const CowboyData* cowboy = d ? d->current<CowboyData>() : nullptr;
    return Damager(cowboy ? cowboy->damageMainSkill : 0.0f);
}

void Cowboy_ActiveSkill::OnEvent(std::string_view animation, std::string_view event) {
    if (animation != stateSkill || event != eventSkill)
        return;
    StartCoroutine(IEBarrage());
}

Routine Cowboy_ActiveSkill::IEBarrage() {
    // Volleys are started, not awaited. A volley of ten shots lasts about 1 s and a new one starts
    // every 0.1 s, so about ten run side by side once the first second has passed.
    while (action()) {
        StartCoroutine(IEVolley());
        co_await WaitForSeconds{kShotWait};
    }
}

Routine Cowboy_ActiveSkill::IEVolley() {
    // Handles are kept because a target can vanish during the waits between shots; Get then gives
    // null instead of a stale pointer.
    std::array<ObjectHandle, kCowboyVolleyTargets> targets;
    size_t count = 0;
    if (Cowboy_ActiveSkill_FindTarget* finder = findTarget.Get()) {
        finder->Range = kRange;
        finder->PosCheck = posSkill;
        // The targets are copied before the first wait, since the finder is shared and the next
        // volley searches with it again. Those beyond the array's size are skipped.
        for (GameObject* t : finder->FindTargets())
            if (count < targets.size())
                targets[count++] = ObjectHandle(t);
    }
    // With 3 targets there are 10 shots, 3 aimed and 7 stray; with 14 there are 14, all aimed;
    // with 40 the array limits it to 32.
    const size_t shots = std::max(size_t(kVolleyShots), count);
    for (size_t i = 0; i < shots; ++i) {
        if (i < count) {
            // A target lost since the search uses up its turn: no shot replaces it, and the wait
            // still follows.
            if (GameObject* t = targets[i].Get())
                FireTarget(t);
        } else {
            float a = Random::Game().Range(0.0f, 360.0f) * float(M_PI) / 180.0f;
            float s = Random::Game().Range(0.0f, kRange);
            // The factor 0.7 flattens the circle into an ellipse, and depth gets the same offset
            // as y. For a = 90 degrees and s = 1 the shot goes to posSkill + (0, 0.7, 0.7).
            FireTarget(posSkill + Vector3{s * std::cos(a), 0.7f * s * std::sin(a), 0.7f * s * std::sin(a)});
        }
        if (!action())
            co_return;
        co_await WaitForSeconds{kShotWait};
    }
}

BulletCowboy* Cowboy_ActiveSkill::Bullet(Vector3 towards) {
    BulletCowboy* bullet = CowboyShotSpawn(bulletSource, posAttack.Get() ? posAttack.Get() : gameObject(), towards);
    if (!bullet)
        return nullptr;
    bullet->taker(this);
    // Each bullet gets a new damage record, built from the hero's data as it stands at this shot.
    bullet->damager = damager();
    bullet->spread = 0;
    bullet->stunData = {};
    return bullet;
}

void Cowboy_ActiveSkill::FireTarget(GameObject* target) {
    if (BulletCowboy* bullet = Bullet(CowboyShotCentre(target)))
        bullet->Fire(target);
}

void Cowboy_ActiveSkill::FireTarget(Vector3 point) {
    BulletCowboy* bullet = Bullet(point);
    if (!bullet)
        return;
    // Opponent layer, range and kinds are emptied explicitly, because a pooled bullet may still
    // hold those of an earlier use.
    bullet->layerOpponent = 0;
    bullet->Range = 0;
    bullet->TypeTargets.clear();
    bullet->Fire(point);
}

} // namespace lw
