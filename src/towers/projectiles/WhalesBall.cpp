/*
 * Flies a list of enemy kinds to a point and releases random picks from it when the break
 * animation plays there. Fire resets the state of the shot and starts the flight, whose end calls
 * OnArrived; that starts the break clip, and the clip's event or completion leads to Spawn.
 * m_breaking tells the handlers that the shot has landed, and m_spawned limits it to one release.
 * With an animation present, Start must have hooked the handlers before the clip plays, or nothing
 * is released.
 */
#include "towers/projectiles/WhalesBall.h"

#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/anim/SkeletonData.h"
#include "shell/BaseAnimate.h"
#include "shell/PointerMove.h"

namespace lw {

void WhalesBall::Awake() {
    if (!animate)
        animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
    if (!pointerMove)
        pointerMove = Handle<PointerMove>(gameObject()->GetComponent<PointerMove>());
    databases.reserve(8);
}

void WhalesBall::Start() {
    BaseAnimate* a = animate.Get();
    // A second subscription would run both handlers twice for each callback.
    if (!a || m_subscribed)
        return;
    m_subscribed = true;
    // The callbacks hold a handle, not this, so one that comes after the ball is gone does
    // nothing.
    Handle<WhalesBall> self(this);
    a->AddEvent([self](TrackEntry& entry, const SkeletonEvent& event) {
        if (WhalesBall* ball = self.Get())
            ball->OnEvent(entry, event);
    });
    a->AddComplete([self](TrackEntry& entry) {
        if (WhalesBall* ball = self.Get())
            ball->OnComplete(entry);
    });
}

const Road* WhalesBall::road() const {
    const std::vector<Road>* roads = Map::GetWays(m_road.wayType, m_road.type);
    // An index of -1, left by a road that Fire did not find, gives null here, and Spawn then
    // releases nothing.
    return roads && m_road.index >= 0 && m_road.index < int(roads->size()) ? &(*roads)[size_t(m_road.index)] : nullptr;
}

void WhalesBall::Fire(Vector3 point, const std::vector<EnemyID>& enemies, const Road& path) {
    databases.assign(enemies.begin(), enemies.end());
    m_road = {};
    // The match is by address: path must refer to the map's own element, as an equal copy leaves
    // the index at -1.
    for (const auto& [wayType, byType] : Map::GetPaths())
        for (const auto& [type, roads] : byType)
            for (size_t i = 0; i < roads.size(); ++i)
                if (&roads[i] == &path)
                    m_road = {wayType, type, int(i)};
    LW_CHECK(m_road.index >= 0);
    m_released = 0;
    m_spawned = false;
    m_breaking = false;
    if (BaseAnimate* a = animate.Get())
        a->SetAnimation(stateRun, 0, true);
    PointerMove* move = pointerMove.Get();
    // Without a mover the ball breaks where it stands.
    if (!LW_CHECK(move != nullptr)) {
        OnArrived();
        return;
    }
    move->SetPoint(point, [this] { OnArrived(); });
}

void WhalesBall::OnArrived() {
    BaseAnimate* a = animate.Get();
    if (!a) {
        Spawn();
        gameObject()->SetActive(false);
        return;
    }
    m_breaking = true;
    a->SetAnimation(stateBroken, 0, false);
}

bool WhalesBall::IsBroken(const TrackEntry& entry) const {
    const SkeletonClip* clip = entry.animation();
    // Both tests matter: the looping run clip also completes, and without them its first loop
    // would switch the ball off.
    return m_breaking && clip && clip->name == stateBroken;
}

void WhalesBall::OnEvent(TrackEntry& entry, const SkeletonEvent&) {
    if (IsBroken(entry))
        Spawn();
}

void WhalesBall::OnComplete(TrackEntry& entry) {
    if (!IsBroken(entry))
        return;
    // This does nothing when an event of the clip has already released the enemies.
    Spawn();
    m_breaking = false;
    gameObject()->SetActive(false);
}

void WhalesBall::Spawn() {
    if (m_spawned || databases.empty())
        return;
    // Set before the lookups, so a missing spawner or road uses up the shot's release instead of
    // being tried again.
    m_spawned = true;
    GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance();
    const Road* lanes = road();
    if (!spawner || !lanes)
        return;
    RandomSource& random = Random::Game();
    const Vector3 at = transform().position();
    for (int i = 0; i < kReleased; ++i) {
        EnemyID id = databases[size_t(random.Range(0, int(databases.size())))];
        float rx = random.Range(-1.0f, 1.0f);
        float ry = random.Range(-1.0f, 1.0f);
        // y and z share ry: from (2, 1, 1) with rx -0.4 and ry 0.6 the place is (1.8, 1.3, 1.3).
        Vector3 place{at.x + kScatter * rx, at.y + kScatter * ry, at.z + kScatter * ry};
        int lane = random.Range(0, kLanesDrawn);
        // Refused enemies are not counted, so released() can end below kReleased.
        if (spawner->ReleaseEnemy(id, *lanes, lane, 0, place, "whale"))
            ++m_released;
    }
}

} // namespace lw
