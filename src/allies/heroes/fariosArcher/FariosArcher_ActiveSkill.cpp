/*
 * Carries a use of the skill from the drop point to a timed volley. Action has the base class
 * accept the use, ForceSkill stores the point in the finder and starts the animation, and the
 * animation's event calls Fire, which starts the coroutine that searches once and launches the
 * arrows one by one. The finder's posSkill links the two halves, so it must be written before the
 * event comes.
 */
#include "allies/heroes/fariosArcher/FariosArcher_ActiveSkill.h"

#include "allies/heroes/Hero_Data.h"
#include "allies/heroes/fariosArcher/FariosArcher_ActiveSkill_FindTarget.h"
#include "battle/core/Body.h"
#include "battle/core/IRope.h"
#include "battle/state/IBattleServices.h"
#include "data/FariosArcherDatabase.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "shell/BaseAnimate.h"
#include "towers/projectiles/ArrowFariosArcherSkill.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw {

void FariosArcher_ActiveSkill::Awake() {
    Hero_ActiveSkill::Awake();
    hero_Data = Handle<Hero_Data>(gameObject()->GetComponent<Hero_Data>());
    body = Handle<Body>(gameObject()->GetComponent<Body>());
    findTarget =
        Handle<FariosArcher_ActiveSkill_FindTarget>(gameObject()->GetComponent<FariosArcher_ActiveSkill_FindTarget>());
    m_targets.reserve(32);
    m_volley.reserve(32);
}

void FariosArcher_ActiveSkill::Start() {
    if (BaseAnimate* a = animate.Get()) {
        Handle<FariosArcher_ActiveSkill> self(this);
        a->AddEvent([self](TrackEntry& e, const SkeletonEvent& ev) {
            if (FariosArcher_ActiveSkill* s = self.Get())
                if (e.animationName() == s->stateSkill && ev.name == s->eventSkill)
                    s->Fire();
        });
    }
}

bool FariosArcher_ActiveSkill::action() const {
    return PlaysSkill(stateSkill);
}

void FariosArcher_ActiveSkill::Action(Vector3 position, UsedCallback callBack) {
    Vector3 point;
    // ForceSkill gets the point AcceptUse filled in, not the raw position.
    if (AcceptUse(position, callBack, point))
        ForceSkill(point);
}

void FariosArcher_ActiveSkill::ForceSkill(Vector3 position) {
    if (Body* b = body.Get())
        b->RotateTo(position);
    // Kept in the finder because the volley starts later, at the event, and takes both its search
    // centre and its scatter centre from here.
    if (FariosArcher_ActiveSkill_FindTarget* finder = findTarget.Get())
        finder->posSkill = position;
    if (BaseAnimate* a = animate.Get())
        a->ForceAnimation(stateSkill, 2, 1);
}

Damager FariosArcher_ActiveSkill::damager() const {
    const Hero_Data* d = hero_Data.Get();
    const FariosArcherData* farios = d ? d->current<FariosArcherData>() : nullptr;
    return Damager(farios ? farios->damageMainSkill : 0.0f);
}

// Static, since it goes to the arrow as a plain function and needs nothing from the skill; a null
// victim or one without IRope is passed over.
void FariosArcher_ActiveSkill::RopeVictim(GameObject* victim) {
    if (IRope* rope = victim ? victim->GetComponent<IRope>() : nullptr)
        rope->Rope(kTimeRope, "Rope");
}

void FariosArcher_ActiveSkill::CallSoundCollision() {
    BattleServices().PlaySound("fariosArcher_arrowCollision");
}

void FariosArcher_ActiveSkill::Fire() {
    StartCoroutine(IEVolley());
}

Routine FariosArcher_ActiveSkill::IEVolley() {
    FariosArcher_ActiveSkill_FindTarget* finder = findTarget.Get();
    if (!finder)
        co_return;
    ProjectileSources::Reserve(arrowSource, kArrowRoom);
    finder->Range = kRange;
    finder->FindTargets(m_targets);
    // Held by handle: a target may leave play while the volley flies.
    m_volley.clear();
    for (GameObject* t : m_targets)
        m_volley.push_back(ObjectHandle(t));
    // Copied before the first wait, so moving the finder's point later does not shift a volley
    // under way.
    const Vector3 centre = finder->posSkill;
    const int n = int(m_volley.size());
    // With 4 targets 15 arrows fly, numbers 0 to 3 at targets and 11 at random points; with 20
    // targets all 20 are aimed.
    const int count = n > kMinArrows ? n : kMinArrows;
    float elapsed = 0;
    bool sounded = false;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            co_await WaitForSeconds{kArrowInterval};
            elapsed += kArrowInterval;
        }
        // Adding 0.02 ten times may land just under 0.2 in floating point; the small margin keeps
        // the sound on the eleventh arrow instead of the twelfth.
        if (!sounded && elapsed + 1e-4f >= kSoundDelay) {
            sounded = true;
            CallSoundCollision();
        }
        // Looked up for each arrow, as the hero or his posAttack may have moved or gone during the
        // wait.
        const GameObject* from = posAttack.Get();
        GameObject* o =
            ProjectileSources::Spawn(arrowSource, from ? from->transform().position() : transform().position());
        ArrowFariosArcherSkill* arrow = o ? o->GetComponent<ArrowFariosArcherSkill>() : nullptr;
        if (!arrow) {
            // A spawned object without the arrow component is switched off, so it does not stay in
            // the scene; its turn is used up and the volley goes on.
            if (o)
                o->SetActive(false);
            continue;
        }
        arrow->taker(this);
        arrow->damager = damager();
        arrow->onDamaged = Damager::Callback::Function(&FariosArcher_ActiveSkill::RopeVictim);
        if (i < n) {
            // The handle is resolved only at launch, up to several intervals after the search, and
            // gives null for a target that no longer exists.
            arrow->Fire(m_volley[size_t(i)].Get());
            continue;
        }
        RandomSource& random = Random::Game();
        float x = random.Range(-1.0f, 1.0f);
        // Drawn once and used for both y and z, so the point keeps depth equal to height. x = 1
        // and y = -0.5 give an offset of (1.25, -0.4375, -0.4375).
        float y = random.Range(-1.0f, 1.0f);
        arrow->Fire(centre + Vector3{x, 0.7f * y, 0.7f * y} * kRange);
    }
    if (!sounded) {
        co_await WaitForSeconds{kSoundDelay - elapsed};
        CallSoundCollision();
    }
}

} // namespace lw
