/*
 * Casts a skill in two stages: ForceSkill turns the hero, starts the clip and records the cast
 * point, and the clip's first event or its completion then starts the IEDash coroutine. IEDash
 * moves the transform directly, strikes around the recorded point after each dash, and finally
 * hands the resulting position to the attack and to the onMoveTo listeners. `skillAction` spans
 * the whole cast and drives both action() and IsVisible(), while `m_dashStarted` keeps one cast
 * from starting two sequences. Both flags must be reset when a despawn cuts the coroutine short.
 */
#include "allies/heroes/stickmen/Stickmen_ActiveSkill.h"

#include "allies/Ally_Attack.h"
#include "allies/Ally_Motor.h"
#include "allies/heroes/Hero_Data.h"
#include "allies/heroes/stickmen/Stickmen_ActiveSkill_FindTarget.h"
#include "battle/core/Body.h"
#include "battle/core/Damager.h"
#include "battle/core/IDamageable.h"
#include "battle/state/IBattleServices.h"
#include "data/StickmenDatabase.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/nav/NavMesh.h"
#include "shell/BaseAnimate.h"
#include "shell/Extensions.h"
#include "shell/PoolingManager.h"

#include <cmath>
#include <numbers>

namespace lw {

void Stickmen_ActiveSkill::Awake() {
    Hero_ActiveSkill::Awake();
    ally_Motor = Handle<Ally_Motor>(gameObject()->GetComponent<Ally_Motor>());
    ally_Attack = Handle<Ally_Attack>(gameObject()->GetComponent<Ally_Attack>());
    hero_Data = Handle<Hero_Data>(gameObject()->GetComponent<Hero_Data>());
    body = Handle<Body>(gameObject()->GetComponent<Body>());
    findTarget = Handle<Stickmen_ActiveSkill_FindTarget>(gameObject()->GetComponent<Stickmen_ActiveSkill_FindTarget>());
    m_targets.reserve(16);
}

void Stickmen_ActiveSkill::Start() {
    BaseAnimate* a = animate.Get();
    if (!a)
        return;
    // The callbacks hold a handle instead of `this`, so an event arriving after the component is
    // gone does nothing.
    Handle<Stickmen_ActiveSkill> self(this);
    a->AddEvent([self](TrackEntry& e, const SkeletonEvent&) {
        if (Stickmen_ActiveSkill* s = self.Get())
            s->OnClip(e.animationName());
    });
    a->AddComplete([self](TrackEntry& e) {
        if (Stickmen_ActiveSkill* s = self.Get())
            s->OnClip(e.animationName());
    });
}

bool Stickmen_ActiveSkill::CanAction() const {
    const Ally_Motor* motor = ally_Motor.Get();
    return Alive() && motor && motor->speedMultiply() > 0;
}

void Stickmen_ActiveSkill::Action(Vector3 position, UsedCallback callBack) {
    // Raised before the checks, so listeners also hear of a use that is then refused.
    if (actionStart)
        actionStart();
    // CanAction comes first: when it fails, ActionBase is not called at all.
    if (!CanAction() || !ActionBase(position, callBack))
        return;
    ForceSkill(position);
}

void Stickmen_ActiveSkill::ForceSkill(Vector3 position) {
    if (Body* b = body.Get())
        b->RotateTo(position);
    if (BaseAnimate* a = animate.Get())
        a->SetAnimation(stateSkill, 2, false);
    posSkill = Extensions::ToPos2D(position);
    // The finder keeps these values for the whole cast, so every strike searches around the cast
    // point and not around the spot the dash reached.
    if (Stickmen_ActiveSkill_FindTarget* finder = findTarget.Get()) {
        finder->Range = kRange;
        finder->PosCheck = posSkill;
    }
    skillAction = true;
    // Re-arms OnClip; left true from the last cast, it would ignore this clip and `skillAction`
    // would never clear.
    m_dashStarted = false;
}

float Stickmen_ActiveSkill::damageStrike() const {
    const Hero_Data* d = hero_Data.Get();
    const StickmenData* stickmen = d ? d->current<StickmenData>() : nullptr;
    return stickmen ? stickmen->damageMainSkill : 0.0f;
}

void Stickmen_ActiveSkill::OnClip(std::string_view animation) {
    // The clip may raise several events, or none: one sequence per cast.
    if (!skillAction || m_dashStarted || animation != stateSkill)
        return;
    m_dashStarted = true;
    StartCoroutine(IEDash());
}

void Stickmen_ActiveSkill::ShowBars(bool show) {
    for (ObjectHandle* h : {&bloodObj, &burnObj})
        if (GameObject* o = h->Get())
            o->SetActive(show);
}

bool Stickmen_ActiveSkill::DashStep(Vector3 goal) {
    Vector3 here = transform().position();
    Vector3 to = goal - here;
    float left = to.Magnitude();
    // Returning here also keeps `left` above zero for the division below.
    if (left < kDashReach)
        return true;
    // With a frame of 0.02 s the step is 0.8: 2 units away, the hero covers 0.4 of the way; 0.5
    // away, he lands exactly on the goal. Either way the result is false, and arrival is reported
    // by the next call.
    float step = kDashSpeed * Time::deltaTime();
    transform().SetPosition(step >= left ? goal : here + to * (step / left));
    return false;
}

Routine Stickmen_ActiveSkill::IEDash() {
    BattleServices().PlaySound("stickmen_skill");
    if (GameObject* t = trail.Get())
        t->SetActive(true);
    ShowBars(false);
    if (Ally_Motor* motor = ally_Motor.Get())
        motor->Stop();
    // Without stats the count is 0: no strike happens, but the closing steps still run and end the
    // cast.
    const StickmenData* stats = hero_Data.Get() ? hero_Data.Get()->current<StickmenData>() : nullptr;
    const int count = stats ? stats->countAttackMainSkill : 0;
    for (int i = 0; i < count; ++i) {
        // A whole number of degrees turned into radians: 90 gives an offset of about (0, 1), so a
        // cast at (3, 1) dashes to about (3, 2).
        const float a = float(Random::Game().Range(0, 360)) * std::numbers::pi_v<float> / 180;
        const Vector3 offset = Extensions::ToPos2D(std::cos(a), std::sin(a), 0);
        const Vector3 goal = Extensions::ToPos2D(posSkill + offset);
        // The step is tried before waiting, so a goal already within reach costs no frame.
        while (!DashStep(goal))
            co_await WaitNextFrame{};
        if (!skillEffSource.empty())
            if (GameObject* source = PoolingManager::SourceOf("Stickmen", skillEffSource))
                PoolingManager::GetObjectPooled(source, posSkill + offset);
        if (Stickmen_ActiveSkill_FindTarget* finder = findTarget.Get()) {
            finder->FindTargets(m_targets);
            // Read anew for each strike, unlike the count, so a change of stats during the cast
            // affects the strikes still to come.
            const float damage = damageStrike();
            for (GameObject* t : m_targets)
                if (IDamageable* d = t->GetComponent<IDamageable>())
                    d->TakeDamage(this, Damager(damage));
        }
    }
    Vector3 p = transform().position();
    if (!NavMesh::IsWalkable(p.XY())) {
        const Vector2 edge = NavMesh::NearestEdgePoint(p.XY());
        const Vector3 goal = Extensions::ToPos2D(edge.x, edge.y);
        while (!DashStep(goal))
            co_await WaitNextFrame{};
        // DashStep accepts anything closer than 0.2, which could still be off the walkable area;
        // this puts the hero exactly on the edge point.
        transform().SetPosition(goal);
        p = goal;
    }
    // Without this the attack would keep the stand point from before the dashes.
    if (Ally_Attack* attack = ally_Attack.Get())
        attack->posStand = p;
    ShowBars(true);
    if (BaseAnimate* an = animate.Get())
        an->AddEmptyAnimation(2, 0);
    if (Ally_Motor* motor = ally_Motor.Get())
        motor->onMoveTo.Invoke(transform().position());
    // `skillAction` is still set during this wait, so the hero stays unseen although his bars are
    // already back.
    co_await WaitForSeconds{kSettleTime};
    if (GameObject* t = trail.Get())
        t->SetActive(false);
    skillAction = false;
}

void Stickmen_ActiveSkill::OnDestroyObject() {
    // The stopped sequence never reaches its own closing steps, so the lines below do that work.
    StopAllCoroutines();
    if (skillAction)
        ShowBars(true);
    if (GameObject* t = trail.Get())
        t->SetActive(false);
    skillAction = false;
    m_dashStarted = false;
}

} // namespace lw
