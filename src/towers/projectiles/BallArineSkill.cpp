/*
 * Marks the landing area, flies there and strikes everything in reach in one pass. Fire and
 * OnArrived share m_marker, which keeps the spawned marker until the landing can hide it. Range
 * sets both the visible scale and the search radius.
 */
#include "towers/projectiles/BallArineSkill.h"

#include "battle/core/IHypnosis.h"
#include "platform/GameObject.h"
#include "towers/projectiles/ProjectileSources.h"
#include "towers/projectiles/ShotHit.h"

namespace lw {

void BallArineSkill::Awake() {
    if (!pointerMove)
        pointerMove = Handle<PointerMove>(gameObject()->GetComponent<PointerMove>());
}

Vector3 BallArineSkill::posCheck() const {
    return transform().position();
}

void BallArineSkill::Fire(Vector3 point) {
    GameObject* marker = ProjectileSources::Spawn(rangeSource, {point.x, point.y, point.z + 1});
    if (marker)
        marker->transform().SetLocalScale({Range, Range, Range});
    m_marker = ObjectHandle(marker);
    transform().SetLocalScale({Range, Range, Range});
    PointerMove* move = pointerMove.Get();
    if (!move) {
        // Without a mover the hit happens at once around the ball's current position.
        OnArrived();
        return;
    }
    move->SetPoint(point, [this] { OnArrived(); });
}

void BallArineSkill::OnArrived() {
    // The hit is credited to the ball itself when no taker is set.
    Component* credited = m_taker ? m_taker.Get() : this;
    for (GameObject* victim : FindTargets()) {
        ShotHit::Damage(victim, credited, damager);
        // A victim without IHypnosis still takes the damage.
        if (IHypnosis* hypnosis = victim->GetComponent<IHypnosis>())
            hypnosis->Hypnosis(timeAction);
    }
    if (GameObject* marker = m_marker.Get())
        marker->SetActive(false);
    m_marker.Reset();
    ShotHit::HideAndSetOff(gameObject());
}

} // namespace lw
