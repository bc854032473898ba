/*
 * Carries a chosen point from the order to the strike. Action checks the use and ForceSkill stores
 * the point in posSkill and starts the clip; the clip's event then starts IESkill, which sets up
 * the finder from posSkill, damages what it returns and raises the roots. Track 2 is shared by
 * ForceSkill and action(), which reports the skill as running while its clip is there.
 */
#include "allies/heroes/kamui/Kamui_ActiveSkill.h"

#include "allies/Ally_Motor.h"
#include "allies/heroes/Hero_Data.h"
#include "allies/heroes/kamui/Kamui_ActiveSkill_FindTarget.h"
#include "battle/camera/Camera_Vibrate.h"
#include "battle/core/Body.h"
#include "battle/core/IDamageable.h"
#include "battle/core/ObjectInit.h"
#include "data/KamuiDatabase.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/nav/NavMesh.h"
#include "shell/BaseAnimate.h"
#include "shell/Extensions.h"
#include "towers/projectiles/ProjectileSources.h"

#include <cmath>

namespace lw {

void Kamui_ActiveSkill::Awake() {
    Hero_ActiveSkill::Awake();
    ally_Motor = Handle<Ally_Motor>(gameObject()->GetComponent<Ally_Motor>());
    hero_Data = Handle<Hero_Data>(gameObject()->GetComponent<Hero_Data>());
    body = Handle<Body>(gameObject()->GetComponent<Body>());
    findTarget = Handle<Kamui_ActiveSkill_FindTarget>(gameObject()->GetComponent<Kamui_ActiveSkill_FindTarget>());
    m_targets.reserve(16);
    m_rootPoints.reserve(maxRoots);
}

void Kamui_ActiveSkill::Start() {
    if (BaseAnimate* a = animate.Get()) {
        Handle<Kamui_ActiveSkill> self(this);
        a->AddEvent([self](TrackEntry& e, const SkeletonEvent& ev) {
            if (Kamui_ActiveSkill* s = self.Get())
                s->OnEvent(e.animationName(), ev.name);
        });
    }
}

bool Kamui_ActiveSkill::action() const {
    BaseAnimate* a = animate.Get();
    return a && !stateSkill.empty() && a->IsAnimation(stateSkill, 2);
}

void Kamui_ActiveSkill::Action(Vector3 position, UsedCallback callBack) {
    if (actionStart)
        actionStart();
    const Vector3 point = Extensions::ToPos2D(position);
    if (!ActionBase(point, callBack))
        return;
    ForceSkill(point);
}

// Skips the use check in ActionBase, so a direct caller gets the skill without it. posSkill must
// be set here because the strike reads it only at the clip's event.
void Kamui_ActiveSkill::ForceSkill(Vector3 position) {
    posSkill = position;
    if (Body* b = body.Get())
        b->RotateTo(position);
    if (BaseAnimate* a = animate.Get())
        a->ForceAnimation(stateSkill, 2, 1);
}

Damager Kamui_ActiveSkill::damager() const {
    const Hero_Data* d = hero_Data.Get();
    const KamuiData* kamui = d ? d->current<KamuiData>() : nullptr;
    // Without hero data the record carries 0 damage.
    return Damager(kamui ? kamui->damageMainSkill : 0.0f);
}

void Kamui_ActiveSkill::OnEvent(std::string_view animation, std::string_view event) {
    if (animation != stateSkill || event != eventSkill)
        return;
    StartCoroutine(IESkill());
}

void Kamui_ActiveSkill::Root(Vector3 at) {
    if (!NavMesh::IsWalkable(at.XY())) {
        const Vector2 edge = NavMesh::NearestEdgePoint(at.XY());
        at = {edge.x, edge.y, 0};
    }
    // Depth is set to y, so a root at (2, 3) spawns at (2, 3, 3), whichever way the point was
    // found.
    if (GameObject* root = ProjectileSources::Spawn(rootSource, {at.x, at.y, at.y}))
        if (ObjectInit* init = root->GetComponent<ObjectInit>())
            init->Init();
}

Routine Kamui_ActiveSkill::IESkill() {
    Camera_Vibrate::Vibrate(kShakeTime);
    Kamui_ActiveSkill_FindTarget* finder = findTarget.Get();
    m_targets.clear();
    if (finder) {
        finder->Range = kRange;
        // A mask of 0 means not set and leaves the finder's own layer as it is.
        if (layerTarget != 0)
            finder->layerOpponent = layerTarget;
        finder->posSkill = Extensions::ToPos2D(posSkill);
        finder->FindTargets(m_targets);
    }
    // The roots under the targets stand where the targets stood when struck.
    m_rootPoints.clear();
    for (GameObject* t : m_targets) {
        // The position is taken before the damage, which may change the target. Targets past the
        // tenth are still hurt but get no root.
        if (m_rootPoints.size() < size_t(maxRoots))
            m_rootPoints.push_back(t->transform().position());
        if (IDamageable* d = t->GetComponent<IDamageable>())
            d->TakeDamage(this, damager());
    }
    // A local copy, since another use may move posSkill while this routine waits between roots.
    const Vector3 centre = posSkill;
    for (int i = 0; i < maxRoots; ++i) {
        const float a = Random::Game().Range(0.0f, 360.0f) * float(M_PI) / 180.0f;
        // With 3 targets, roots 0 to 2 rise without a wait; root 3 follows in the same frame, and
        // the other six come 0.05 s apart, the last about 0.3 s after the strike.
        if (size_t(i) < m_rootPoints.size()) {
            Root(m_rootPoints[size_t(i)]);
            continue;
        }
        const float r = Random::Game().Range(0.0f, 1.0f);
        // The height is flattened to an ellipse: r = 1 at 90 degrees lands 0.7 above the centre,
        // at 0 degrees a full 1 to the side.
        Root(centre + Vector3{r * std::cos(a), 0.7f * r * std::sin(a), 0});
        co_await WaitForSeconds{kRootInterval};
    }
}

} // namespace lw
