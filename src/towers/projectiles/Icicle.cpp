/*
 * Drops an icicle on a point and damages what is near where it lands. Fire fixes the landing point
 * and size, then starts the IEFall routine, which hangs, waits, falls and calls Land. The mover's
 * callback only raises m_landed; the routine waits for it and does the landing itself.
 */
#include "towers/projectiles/Icicle.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/nav/NavMesh.h"
#include "shell/Extensions.h"
#include "towers/projectiles/ShotHit.h"

namespace lw {
namespace {

void IcicleShow(const ObjectHandle& part, bool shown) {
    if (GameObject* o = part.Get())
        o->SetActive(shown);
}

} // namespace

void Icicle::Awake() {
    if (!pointerMove)
        pointerMove = Handle<PointerMove>(gameObject()->GetComponent<PointerMove>());
}

Vector3 Icicle::posCheck() const {
    return transform().position();
}

Vector3 Icicle::LandingPoint(Vector3 point) {
    const Vector2 at = point.XY();
    if (NavMesh::IsWalkable(at))
        return point;
    const Vector2 edge = NavMesh::NearestEdgePoint(at);
    // An edge point (4, 7) becomes (4, 7, 7); the z of the requested point is dropped.
    return {edge.x, edge.y, edge.y};
}

void Icicle::Fire(Vector3 point, float timeDelay) {
    point = LandingPoint(point);
    const float scale = Random::Cosmetic().Range(kMinScale, kMaxScale);
    transform().SetLocalScale({scale, scale, scale});
    // Ends an earlier fall still waiting, so a second Fire does not leave two routines moving one
    // icicle.
    StopAllCoroutines();
    StartCoroutine(IEFall(point, timeDelay));
}

Routine Icicle::IEFall(Vector3 point, float timeDelay) {
    IcicleShow(activeObj, true);
    IcicleShow(brokenObj, false);
    transform().SetPosition({point.x, kHangHeight, point.z});
    Extensions::LookAt(gameObject(), {0, -1}, point);
    co_await WaitForSeconds{timeDelay};
    PointerMove* move = pointerMove.Get();
    if (!LW_CHECK(move != nullptr))
        co_return;
    // Cleared before the move starts: a true left by an earlier fall would end the wait below at
    // once.
    m_landed = false;
    move->SetPoint(point, [this] { m_landed = true; });
    co_await WaitUntil([this] { return m_landed; });
    Land();
}

void Icicle::Land() {
    for (GameObject* o : FindTargets())
        ShotHit::Damage(o, this, damager);
    IcicleShow(activeObj, false);
    IcicleShow(brokenObj, true);
}

} // namespace lw
