/*
 * Throws a box onto a lane and turns it into enemies once it breaks. Fire picks the lane and
 * landing distance and stores them with the road; OnLanded starts the break clip, whose events
 * lead to Release. m_breaking lets clip events count only after landing, and m_released limits
 * each Fire to one release. Start must have subscribed for the clip events to arrive.
 */
#include "towers/projectiles/SecretBox.h"

#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "shell/Extensions.h"

#include <algorithm>

namespace lw {
void SecretBox::Awake() {
    if (!parabolMove)
        parabolMove = Handle<ParabolMove>(gameObject()->GetComponent<ParabolMove>());
    if (!animate)
        animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void SecretBox::Start() {
    BaseAnimate* a = animate.Get();
    if (!a || m_subscribed)
        return;
    m_subscribed = true;
    Handle<SecretBox> self(this);
    a->AddEvent([self](TrackEntry& entry, const SkeletonEvent&) {
        if (SecretBox* box = self.Get())
            box->OnEvent(entry);
    });
    a->AddComplete([self](TrackEntry& entry) {
        if (SecretBox* box = self.Get())
            box->OnComplete(entry);
    });
}

void SecretBox::Fire(const Road& road) {
    ParabolMove* move = parabolMove.Get();
    if (!LW_CHECK(move != nullptr)) {
        gameObject()->SetActive(false);
        return;
    }
    // Both flags are reset for each throw, since the same box can be fired again.
    m_breaking = false;
    m_released = false;
    // Only the address is kept, so the road must outlive the box's use of it.
    path = &road;
    if (BaseAnimate* a = animate.Get())
        a->SetAnimation(stateIdle, 0, true);
    // A road of 5 lanes gives an index from 0 to 2, one of 2 lanes gives 0 or 1. With no lanes the
    // box lands where it stands, at distance 0.
    const int lanes = std::min(kLanesUsed, int(road.size()));
    laneIndex = lanes > 0 ? Random::Game().Range(0, lanes) : 0;
    Vector3 landing = transform().position();
    startDistance = 0;
    if (lanes > 0) {
        const Lane& lane = road[size_t(laneIndex)];
        // A lane 20 units long gives a landing distance of 12.
        startDistance = kLandingShare * Extensions::GetLengthPath(lane);
        landing = Extensions::GetPositionAtDistance(lane, startDistance);
    }
    landing.z = landing.y;
    move->SetDestination(landing, {}, [this] { OnLanded(); });
}

void SecretBox::OnLanded() {
    m_breaking = true;
    BaseAnimate* a = animate.Get();
    // With no animator or no break clip, no completion would follow, so the release and the
    // switch-off are both started here.
    if (!a || !a->SetAnimation(stateBroken, 0, false)) {
        // Without its break clip the box opens at once.
        Release();
        Extensions::SetOff(gameObject(), kOffDelay);
    }
}

void SecretBox::OnEvent(TrackEntry& entry) {
    if (m_breaking && entry.animationName() == stateBroken)
        Release();
}

void SecretBox::OnComplete(TrackEntry& entry) {
    if (!m_breaking || entry.animationName() != stateBroken)
        return;
    // Cleared so that another completion of the clip cannot schedule a second switch-off. Release
    // does nothing here if an event already opened the box.
    m_breaking = false;
    Release();
    Extensions::SetOff(gameObject(), kOffDelay);
}

void SecretBox::Release() {
    if (m_released)
        return;
    // Set before the checks below, so a call that finds no spawner or no enemies also uses up this
    // throw's release.
    m_released = true;
    GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance();
    if (!spawner || !path || path->empty() || dataSpawns.empty())
        return;
    RandomSource& random = Random::Game();
    const Vector3 at = transform().position();
    for (int i = 0; i < max; ++i) {
        const EnemyID id = dataSpawns[size_t(random.Range(0, int(dataSpawns.size())))];
        const float rx = random.Range(-kScatter, kScatter);
        const float ry = random.Range(-kScatter, kScatter);
        // y and z share ry to keep z equal to y: a box at (4, 2) with rx = 0.5 and ry = -0.25
        // places the enemy at (4.5, 1.75, 1.75).
        spawner->ReleaseEnemy(id, *path, laneIndex, startDistance, {at.x + rx, at.y + ry, at.y + ry}, "box");
    }
    BattleServices().PlaySound("box_broken");
}

} // namespace lw
