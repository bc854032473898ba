#include "battle/core/Base_FindTarget.h"

#include "battle/core/IEnemyMovement.h"
#include "battle/core/IHealthy.h"
#include "battle/core/IHypnosis.h"
#include "battle/core/IMovementData.h"
#include "battle/core/IVisible.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lw {

namespace {
constexpr float kNoValue = std::numeric_limits<float>::infinity();

float HalfBoxWidth(GameObject* target) {
    const BoxCollider2D* box = target->GetComponent<BoxCollider2D>();
    if (!box)
        return 0;
    return 0.5f * std::fabs(box->size.x * target->transform().lossyScale().x);
}

bool AllVisible(GameObject* target) {
    for (const auto& c : target->components())
        if (!c->IsDestroyed())
            if (const IVisible* v = dynamic_cast<const IVisible*>(c.get()))
                if (!v->IsVisible())
                    return false;
    return true;
}
} // namespace

Base_FindTarget::Base_FindTarget() {
    m_colliders.reserve(kReservedTargets);
    m_candidates.reserve(kReservedTargets);
    m_found.reserve(kReservedTargets);
}

void Base_FindTarget::ReserveTargets(size_t count) {
    m_colliders.reserve(count);
    m_candidates.reserve(count);
    m_found.reserve(count);
}

bool Base_FindTarget::AcceptTargetCondition(GameObject*) {
    return true;
}

bool Base_FindTarget::AcceptTarget(GameObject* target) {
    if (!target || target->IsDestroyed())
        return false;
    if (!AllVisible(target))
        return false;
    if (target == gameObject())
        return false;
    if (!target->activeInHierarchy())
        return false;
    if ((target->layerMask() & LayerOpponent()) == 0)
        return false;
    if (const IHealthy* h = target->GetComponent<IHealthy>())
        if (!h->IsLife())
            return false;
    return AcceptTypeTarget(target) && TargetInRange(target) && !IsOutScreen(target);
}

uint32_t Base_FindTarget::LayerOpponent() const {
    if (const IHypnosis* h = gameObject()->GetComponent<IHypnosis>())
        if (h->IsHypnosis())
            return h->LayerTarget();
    return layerOpponent;
}

bool Base_FindTarget::TargetInRange(GameObject* target) const {
    if (!target)
        return false;
    float reach = range() + rangeExtent() + HalfBoxWidth(target);
    return Vector3::Distance(target->transform().position(), posCheck()) <= reach;
}

bool Base_FindTarget::AcceptTypeTarget(GameObject* target) const {
    const std::vector<MovementType>* kinds = typeTargets();
    if (!kinds)
        return true;
    MovementType kind = GetMovementType(target);
    return std::find(kinds->begin(), kinds->end(), kind) != kinds->end();
}

bool Base_FindTarget::IsOutScreen(GameObject* target) {
    Vector3 p = target->transform().position();
    return std::fabs(p.x) > kScreenHalfWidth || std::fabs(p.y) > kScreenHalfHeight;
}

MovementType Base_FindTarget::GetMovementType(GameObject* target) {
    if (const IMovementData* m = target ? target->GetComponent<IMovementData>() : nullptr)
        return m->movementType();
    return MovementType::road;
}

float Base_FindTarget::OrderKey(GameObject* target, Vector3 from) const {
    float key = kNoValue;
    switch (typeFindTarget) {
    case TypeFindTarget::nearest:
        key = Vector2::Distance(target->transform().position().XY(), from.XY());
        break;
    case TypeFindTarget::farest:
        key = -Vector2::Distance(target->transform().position().XY(), from.XY());
        break;
    case TypeFindTarget::exitMost:
        if (const IEnemyMovement* m = target->GetComponent<IEnemyMovement>())
            key = m->distanceExit();
        break;
    case TypeFindTarget::weakest:
        if (const IHealthy* h = target->GetComponent<IHealthy>())
            key = h->GetCurrentHp();
        break;
    case TypeFindTarget::strongest:
        if (const IHealthy* h = target->GetComponent<IHealthy>())
            key = -h->GetCurrentHp();
        break;
    }
    // A NaN would break the ordering; it counts as a missing value.
    return std::isnan(key) ? kNoValue : key;
}

void Base_FindTarget::FindTargets(std::vector<GameObject*>& out) {
    out.clear();
    Vector3 from = posCheck();
    float radius = range() + rangeExtent();
    m_colliders.clear();
    Physics2D::OverlapCircleAll(from.XY(), radius, LayerOpponent(), m_colliders);
    if (m_colliders.empty())
        return;

    m_candidates.clear();
    for (int pass = 0; pass < 2 && m_candidates.empty(); ++pass)
        for (Collider2D* c : m_colliders) {
            GameObject* o = c->gameObject();
            if (!AcceptTarget(o))
                continue;
            if (pass == 0 && !AcceptTargetCondition(o))
                continue;
            m_candidates.push_back({o, TargetInRange(o), OrderKey(o, from), uint32_t(m_candidates.size())});
        }

    // One key per candidate (in reach first, then the order's value, then the
    // query's order): a strict weak ordering whatever the candidates hold.
    std::sort(m_candidates.begin(), m_candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.inRange != b.inRange)
            return a.inRange;
        if (a.key != b.key)
            return a.key < b.key;
        return a.order < b.order;
    });
    for (const Candidate& c : m_candidates)
        out.push_back(c.object);
}

const std::vector<GameObject*>& Base_FindTarget::FindTargets() {
    FindTargets(m_found);
    return m_found;
}

GameObject* Base_FindTarget::FindTarget() {
    const std::vector<GameObject*>& found = FindTargets();
    return found.empty() ? nullptr : found.front();
}

} // namespace lw
