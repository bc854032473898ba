#pragma once
// The target finder under every attack, area skill, splash projectile, trap
// and battle item: which opponents lie within reach of a point, best first,
// and whether one object is (still) a valid target.
//
// Reach: a target T is in reach of the point P = posCheck() when the 3D
// distance |T - P| <= range() + rangeExtent() + half the width of T's box
// collider (0 without one). Under the depth rule (z = y) that is an ellipse
// of half axes R across and R / sqrt(2) up and down.
//
// Validity (AcceptTarget, base): every IVisible of the target reports true;
// the target is not the finder's own object; it is active; its layer is in
// LayerOpponent(); it has no IHealthy or is alive; its movement kind is in
// typeTargets() (null: every kind); it is in reach; it is on screen
// (|x| <= 12 and |y| <= 9).
//
// FindTargets: the colliders overlapping the circle of radius range() +
// rangeExtent() around posCheck() on LayerOpponent(); each collider's object
// is a candidate (twice for two colliders). It keeps those that pass
// AcceptTarget and AcceptTargetCondition; when none does but the query found
// something, those that pass AcceptTarget alone (the condition is a
// preference). The result is ordered on one key per candidate: in reach
// first, then by typeFindTarget (nearest: 2D distance ascending; exitMost:
// distanceExit ascending; weakest / strongest: current hp ascending /
// descending; farest: 2D distance descending). A candidate without the
// value an order reads (no IEnemyMovement, no IHealthy) comes after those
// with it. Equal keys keep the order of the query, so a seeded battle
// orders the same way every time.
//
// Frame loop only, one search at a time. The searches share one scratch
// space, made at the first search with room for a battle's whole crowd, so
// they allocate nothing in battle frames; finders keep no other state
// between searches.

#include "battle/core/TypeFindTarget.h"
#include "data/MovementType.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectArena.h"
#include "platform/Templates.h"

#include <cstdint>
#include <vector>

namespace lw {

class Collider2D;

class Base_FindTarget : public Component {
public:
    static constexpr float kScreenHalfWidth = 12;
    static constexpr float kScreenHalfHeight = 9;

    uint32_t layerOpponent = 0;
    TypeFindTarget typeFindTarget = TypeFindTarget::nearest;

    // Room the shared search space makes at the first search: more
    // colliders than a battle's field holds on its opponent layers.
    static constexpr size_t kReservedTargets = 1024;
    // Room in the finder's own result buffer (FindTargets()).
    static constexpr size_t kReservedFound = 16;
    Base_FindTarget();
    // Room for `count` candidates at once, for a finder that searches dense
    // crowds every attack (call when the unit wakes, not in battle frames).
    void ReserveTargets(size_t count);

    virtual float range() const = 0;
    // The point from which reach is measured.
    virtual Vector3 posCheck() const = 0;
    // The kinds of movement it can hit; null for every kind. The list is the
    // finder's own and outlives the call.
    virtual const std::vector<MovementType>* typeTargets() const = 0;
    // A margin added to range().
    virtual float rangeExtent() const = 0;
    // A preference among valid targets; the base accepts every target.
    virtual bool AcceptTargetCondition(GameObject* target);
    // The validity rules above; subclasses add rules and call the base.
    virtual bool AcceptTarget(GameObject* target);

    // The opponent layers: those of the finder's own IHypnosis while it
    // reports hypnotised, else layerOpponent.
    uint32_t LayerOpponent() const;
    float GetRange() const { return range(); }
    Vector3 GetPosCheck() const { return posCheck(); }

    // Every valid target in reach, best first, into `out` (cleared first).
    void FindTargets(std::vector<GameObject*>& out);
    // The same into the finder's own buffer, valid until its next search.
    // The buffer lives in the engine's arena with the finder, so that it
    // grows with a crowd without asking the heap.
    const ArenaVector<GameObject*>& FindTargets();
    // The best target, or null.
    GameObject* FindTarget();

    // The reach test alone.
    bool TargetInRange(GameObject* target) const;
    bool AcceptTypeTarget(GameObject* target) const;
    // True off the battle field: |x| > 12 or |y| > 9.
    static bool IsOutScreen(GameObject* target);
    // The target's IMovementData kind, road without one.
    static MovementType GetMovementType(GameObject* target);

    template <class T> static void ReflectBase(Fields<T>& f) {
        f.Field("layerOpponent", &T::layerOpponent).Field("typeFindTarget", &T::typeFindTarget);
    }

private:
    struct Candidate {
        GameObject* object;
        bool inRange;
        float key;
        uint32_t order;
    };
    struct Scratch {
        std::vector<Collider2D*> colliders;
        std::vector<Candidate> candidates;
        bool busy = false;
    };
    static Scratch& SharedScratch();
    float OrderKey(GameObject* target, Vector3 from) const;
    // The valid targets in reach into `candidates`, unordered.
    void CollectCandidates(Scratch& scratch);
    template <class List> void FillTargets(List& out);

    ArenaVector<GameObject*> m_found;
    // LayerOpponent() for the search under way (it asks the finder's
    // IHypnosis): asked once a search, not once a candidate.
    uint32_t m_searchLayers = 0;
    bool m_searching = false;
};

} // namespace lw
