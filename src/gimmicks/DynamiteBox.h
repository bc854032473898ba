#pragma once
// A box of dynamite that crawls along a road and blows up when tapped,
// hurting everything of its opponents within 3.8.
//
// Contract
// - SetPath(points, hold): a new life. `explosive` cleared, the range
//   circle hidden, the box shown and mirrored at random, the crawl started
//   on the points from distance 0 at speed(). At the road's end the box
//   waits there with `hold`, else it blows up.
// - speed() is 0 while the box's trigger touches another box (isCollision,
//   read every frame from the contacts of that frame), else kSpeed.
// - A tap, or the road's end without hold, blows the box up (Explosive),
//   once per life: every target of FindTargets (reach 3.8 from the box, on
//   layerOpponent, every kind of movement) takes TakeDamage(box, damage),
//   the pooled explosion shows at the box scaled to 2, "explosive_type2"
//   plays, onDestroyed fires, the range circle shows and the box hides, and
//   2 s later the box switches off (back to its pool). A box that blew up
//   cannot blow up again before its next SetPath.
// - Event log: "dynamite_blown" {"x", "y", "hits"}.
// Frame loop only.

#include "battle/core/Base_FindTarget.h"
#include "battle/core/Damager.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/Templates.h"

#include <functional>
#include <string>
#include <vector>

namespace lw {

class PathMovement;

class DynamiteBox final : public Base_FindTarget, public IPointerClickHandler {
public:
    static constexpr float kRange = 3.8f;
    static constexpr float kSpeed = 0.5f;
    static constexpr float kExplosionScale = 2;
    static constexpr float kOffTime = 2;

    // Template name of the explosion effect.
    std::string explosiveSource;
    ObjectHandle rangeObj;
    ObjectHandle boxObj;
    float damage = 0;
    std::function<void()> onDestroyed;
    Handle<PathMovement> pathMovement;
    bool isCollision = false;
    bool explosive = false;

    float speed() const { return isCollision ? 0 : kSpeed; }
    Damager damager() const { return Damager(damage); }

    void SetPath(const std::vector<Vector3>& points, bool hold);
    void Explosive();
    // Blows up after a tap, unless the box already did.
    void Tap();

    float range() const override { return kRange; }
    Vector3 posCheck() const override { return transform().position(); }
    const std::vector<MovementType>* typeTargets() const override { return nullptr; }
    float rangeExtent() const override { return 0; }

    void OnPointerClick(PointerEventData& e) override;
    void OnTriggerStay2D(Collider2D* other) override;

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Reflect(Fields<DynamiteBox>& f) {
        Base_FindTarget::ReflectBase(f);
        f.Field("explosiveSource", &DynamiteBox::explosiveSource)
            .Field("rangeObj", &DynamiteBox::rangeObj)
            .Field("boxObj", &DynamiteBox::boxObj)
            .Field("damage", &DynamiteBox::damage);
    }

private:
    void ReachEnd(bool hold);

    std::vector<GameObject*> m_targets;
    bool m_touched = false;
};

} // namespace lw
