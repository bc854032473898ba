/*
 * Sends a thrown ball to the first point of one lane and turns its arrival into an enemy release.
 * Throw keeps the path handle and the lane for Land, which runs from the mover's arrival callback
 * and looks up the path again, since it may be gone by then.
 */
#include "enemies/bosses/PinettSnow.h"

#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "battle/map/Path.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "shell/PointerMove.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw {

void PinettSnow::Awake() {
    if (!pointerMove)
        pointerMove = Handle<PointerMove>(gameObject()->GetComponent<PointerMove>());
}

void PinettSnow::Throw(Handle<Path> path, int lane) {
    m_path = path;
    m_lane = lane;
    Path* p = path.Get();
    PointerMove* mover = pointerMove.Get();
    // The lane is tested for a negative value before the cast to size_t, which would turn -1 into
    // a huge index; the last test guards the front() calls.
    if (!p || !mover || lane < 0 || size_t(lane) >= p->GetPath().size() || p->GetPath()[size_t(lane)].empty()) {
        gameObject()->SetActive(false);
        return;
    }
    transform().SetEulerAngles(Vector3{0, 0, Random::Game().Range(0.f, 360.f)});
    Handle<PinettSnow> self(this);
    mover->SetPoint(p->GetPath()[size_t(lane)].front(), [self] {
        if (PinettSnow* s = self.Get())
            s->Land();
    });
}

void PinettSnow::Land() {
    Path* p = m_path.Get();
    GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance();
    if (p && spawner && size_t(m_lane) < p->GetPath().size() && !p->GetPath()[size_t(m_lane)].empty()) {
        const Road& road = p->GetPath();
        spawner->ReleaseEnemy(enemyID, road, m_lane, 0, road[size_t(m_lane)].front(), kBy);
    }
    if (!brokenSource.empty())
        ProjectileSources::Spawn(brokenSource, transform().position());
    gameObject()->SetActive(false);
}

} // namespace lw
