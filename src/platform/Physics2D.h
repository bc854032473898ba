#pragma once
// 2D overlap queries and trigger contacts over the enabled colliders of
// active objects.
//
// Queries return colliders in a stable order: the order in which they were
// enabled. A uniform grid, rebuilt at most once per frame (and on every
// query outside a frame, when tests move things by hand), keeps a query
// cheap; the exact test uses current positions. Results go into a vector the
// caller owns and keeps, so a query in a steady frame allocates nothing.
//
// Triggers: in the physics phase of each frame every pair of overlapping
// colliders of which at least one is a trigger, on layers that collide,
// reports OnTriggerEnter2D on its first frame, OnTriggerStay2D while it
// lasts and OnTriggerExit2D when it ends (or when one side is disabled),
// to every component of both objects.

#include "platform/Collider2D.h"

#include <cstdint>
#include <vector>

namespace lw {

class Physics2D {
public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

    static void OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask, std::vector<Collider2D*>& out);
    static Collider2D* OverlapCircle(Vector2 center, float radius, uint32_t layerMask = kAllLayers);
    static void OverlapPointAll(Vector2 point, uint32_t layerMask, std::vector<Collider2D*>& out);
    static Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = kAllLayers);
    static void OverlapCollider(const Collider2D& collider, uint32_t layerMask, std::vector<Collider2D*>& out);
    static bool IsTouching(const Collider2D& a, const Collider2D& b) { return a.Overlaps(b); }

    struct LineHit {
        Collider2D* collider = nullptr;
        Vector2 point{};
        float fraction = 0;
    };
    // The first collider along a→b, or none.
    static LineHit Linecast(Vector2 a, Vector2 b, uint32_t layerMask = kAllLayers);
    static void LinecastAll(Vector2 a, Vector2 b, uint32_t layerMask, std::vector<LineHit>& out);

    static void SetLayerCollision(int layerA, int layerB, bool collide);
    static bool LayersCollide(int layerA, int layerB);
    // Mask of the layers named by index; helper for content.
    static uint32_t Mask(std::initializer_list<int> layers);

    // Engine side.
    static void Register(Collider2D* c);
    static void Unregister(Collider2D* c);
    static void StepTriggers();
    static void Reset();
    static size_t ColliderCount();
};

} // namespace lw
