/*
 * Searches for targets around a unit and ranks them. CollectCandidates queries a physics circle,
 * filters the hits through AcceptTarget and gives each a sort key; FindTargets returns them all in
 * order, FindTarget just the best. The working lists are shared by all searchers, so ScratchUse
 * guards them while a search runs. AcceptTarget also works outside a search, to test a target
 * already held.
 */
#include "battle/core/Base_FindTarget.h"

#include "battle/core/IEnemyMovement.h"
#include "battle/core/IHealthy.h"
#include "battle/core/IHypnosis.h"
#include "battle/core/IMovementData.h"
#include "battle/core/IVisible.h"
#include "platform/Collider2D.h"
#include "platform/ComponentClass.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lw {

namespace {
// Sorts behind every finite key, so a target lacking the component an order needs is still chosen
// when nothing better exists.
constexpr float kNoValue = std::numeric_limits<float>::infinity();

float HalfBoxWidth(GameObject* target) {
    const BoxCollider2D* box = target->GetComponent<BoxCollider2D>();
    if (!box)
        return 0;
    // A unit mirrored by a negative x scale would otherwise get a negative width and shrink its
    // own reach.
    return 0.5f * std::fabs(box->size.x * target->transform().lossyScale().x);
}

// Every candidate of every search asks: the components' class records
// answer without a cast.
bool AllVisible(GameObject* target) {
    for (const auto& c : target->components())
        if (!c->IsDestroyed())
            if (const IVisible* v = c->componentClass()->Cast<IVisible>(c.get()))
                if (!v->IsVisible())
                    return false;
    return true;
}
} // namespace

Base_FindTarget::Base_FindTarget() {
    m_found.reserve(kReservedFound);
}

Base_FindTarget::Scratch& Base_FindTarget::SharedScratch() {
    static Scratch scratch = [] {
        Scratch s;
        s.colliders.reserve(kReservedTargets);
        s.candidates.reserve(kReservedTargets);
        return s;
    }();
    return scratch;
}

// The scratch lists serve every searcher, while m_found belongs to this object alone.
void Base_FindTarget::ReserveTargets(size_t count) {
    Scratch& scratch = SharedScratch();
    scratch.colliders.reserve(count);
    scratch.candidates.reserve(count);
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
    // During a search the mask stored by CollectCandidates is used, which spares a hypnosis lookup
    // for each candidate.
    if ((target->layerMask() & (m_searching ? m_searchLayers : LayerOpponent())) == 0)
        return false;
    // A target without IHealthy passes; only one that reports itself dead is refused.
    if (const IHealthy* h = target->GetComponent<IHealthy>())
        if (!h->IsLife())
            return false;
    return AcceptTypeTarget(target) && TargetInRange(target) && !IsOutScreen(target);
}

uint32_t Base_FindTarget::LayerOpponent() const {
    // While this unit is hypnotised, its own layerOpponent is replaced by the mask the hypnosis
    // supplies.
    if (const IHypnosis* h = gameObject()->GetComponent<IHypnosis>())
        if (h->IsHypnosis())
            return h->LayerTarget();
    return layerOpponent;
}

bool Base_FindTarget::TargetInRange(GameObject* target) const {
    if (!target)
        return false;
    // Half the target's box is added so that reach counts to its edge: range 3, extent 0.5 and a
    // box 2 wide give 4.5 between positions.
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
    // Measured from the world origin; a target exactly on the limit still counts as on screen.
    return std::fabs(p.x) > kScreenHalfWidth || std::fabs(p.y) > kScreenHalfHeight;
}

MovementType Base_FindTarget::GetMovementType(GameObject* target) {
    if (const IMovementData* m = target ? target->GetComponent<IMovementData>() : nullptr)
        return m->movementType();
    // Without movement data a target counts as road, so a list holding only other kinds refuses
    // it.
    return MovementType::road;
}

float Base_FindTarget::OrderKey(GameObject* target, Vector3 from) const {
    float key = kNoValue;
    switch (typeFindTarget) {
    case TypeFindTarget::nearest:
        key = Vector2::Distance(target->transform().position().XY(), from.XY());
        break;
    case TypeFindTarget::farest:
        // The smallest key wins, so values that should rank high are negated: distances 2 and 5
        // become -2 and -5, and the one at 5 comes first.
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

void Base_FindTarget::CollectCandidates(Scratch& scratch) {
    scratch.candidates.clear();
    scratch.colliders.clear();
    Vector3 from = posCheck();
    float radius = range() + rangeExtent();
    // A search nested in this one on the same object must leave m_searching set; only the
    // outermost call clears it.
    const bool outer = !m_searching;
    m_searchLayers = LayerOpponent();
    m_searching = true;
    Physics2D::OverlapCircleAll(from.XY(), radius, m_searchLayers, scratch.colliders);
    // AcceptTargetCondition is a preference, not a filter. If one of three accepted targets meets
    // it, only that one is kept; if none does, the second pass keeps all three.
    for (int pass = 0; pass < 2 && scratch.candidates.empty() && !scratch.colliders.empty(); ++pass)
        for (Collider2D* c : scratch.colliders) {
            GameObject* o = c->gameObject();
            if (!AcceptTarget(o))
                continue;
            if (pass == 0 && !AcceptTargetCondition(o))
                continue;
            scratch.candidates.push_back({o, TargetInRange(o), OrderKey(o, from), uint32_t(scratch.candidates.size())});
        }
    if (outer)
        m_searching = false;
}

namespace {
// One key per candidate (in reach first, then the order's value, then the
// query's order): a strict weak ordering whatever the candidates hold.
template <class C> bool BetterCandidate(const C& a, const C& b) {
    if (a.inRange != b.inRange)
        return a.inRange;
    if (a.key != b.key)
        return a.key < b.key;
    // std::sort does not preserve the order of equal elements; this last test settles ties, so
    // FindTarget picks the same object that FindTargets puts first.
    return a.order < b.order;
}

// The shared scratch while a search runs; a search started inside another
// (a validity rule that searches) gets a scratch of its own.
template <class S> struct ScratchUse {
    S& shared;
    S own;
    S& use;
    // A nested search writing to the shared lists would clear the colliders the outer loop is
    // still walking. The destructor frees the scratch on every way out.
    explicit ScratchUse(S& s) : shared(s), use(LW_CHECK(!s.busy) ? s : own) { use.busy = true; }
    ~ScratchUse() { use.busy = false; }
};
} // namespace

template <class List> void Base_FindTarget::FillTargets(List& out) {
    out.clear();
    ScratchUse<Scratch> scratch(SharedScratch());
    CollectCandidates(scratch.use);
    std::vector<Candidate>& candidates = scratch.use.candidates;
    std::sort(candidates.begin(), candidates.end(), BetterCandidate<Candidate>);
    for (const Candidate& c : candidates)
        out.push_back(c.object);
}

void Base_FindTarget::FindTargets(std::vector<GameObject*>& out) {
    FillTargets(out);
}

const ArenaVector<GameObject*>& Base_FindTarget::FindTargets() {
    // The returned list is this object's own and is overwritten by its next call, so a caller that
    // needs it longer must copy it.
    FillTargets(m_found);
    return m_found;
}

GameObject* Base_FindTarget::FindTarget() {
    // The first of FindTargets' order, without ordering the rest.
    ScratchUse<Scratch> scratch(SharedScratch());
    CollectCandidates(scratch.use);
    const std::vector<Candidate>& candidates = scratch.use.candidates;
    auto best = std::min_element(candidates.begin(), candidates.end(), BetterCandidate<Candidate>);
    // With no candidates min_element returns end, which must not be dereferenced.
    return best == candidates.end() ? nullptr : best->object;
}

} // namespace lw
