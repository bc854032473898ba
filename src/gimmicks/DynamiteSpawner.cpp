/*
 * Keeps a limited number of boxes rolling by counting them out and back in. Start copies the
 * usable lanes and launches the endless IESpawn loop, which calls SpawnBox after its waits.
 * SpawnBox raises boxCurrent, and the box's onDestroyed callback lowers it through BoxGone, which
 * lets the loop go on.
 */
#include "gimmicks/DynamiteSpawner.h"

#include "battle/map/Path.h"
#include "gimmicks/DynamiteBox.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw {

void DynamiteSpawner::Start() {
    paths.clear();
    // Empty lanes are dropped because SpawnBox reads paths.front().front() without checking the
    // lane.
    if (Path* road = path.Get())
        for (const Lane& lane : road->GetPath())
            if (!lane.empty())
                paths.push_back(lane);
    if (paths.empty() || dynamiteBoxSource.empty()) {
        LW_LOG_WARN("the dynamite spawner " + gameObject()->name + " has no road or no box: it sends nothing");
        return;
    }
    StartCoroutine(IESpawn());
}

Routine DynamiteSpawner::IESpawn() {
    for (;;) {
        co_await WaitForSeconds{Random::Game().Range(kWaitMin, kWaitMax)};
        co_await WaitUntil([this] { return boxCurrent < boxMax; });
        SpawnBox();
    }
}

DynamiteBox* DynamiteSpawner::SpawnBox() {
    // Repeats the loop's test because SpawnBox is public and can be called without the waits.
    if (boxCurrent >= boxMax || paths.empty())
        return nullptr;
    GameObject* copy = ProjectileSources::Spawn(dynamiteBoxSource, paths.front().front());
    DynamiteBox* box = copy ? copy->GetComponent<DynamiteBox>() : nullptr;
    if (!box) {
        if (copy)
            copy->SetActive(false);
        return nullptr;
    }
    ++boxCurrent;
    const std::vector<Vector3>& lane = paths[size_t(Random::Game().Range(0, int(paths.size())))];
    // The callback holds a handle, so a box that outlives the spawner finds null and does nothing.
    Handle<DynamiteSpawner> self(this);
    box->onDestroyed = [self] {
        if (DynamiteSpawner* spawner = self.Get())
            spawner->BoxGone();
    };
    box->SetPath(lane, hold);
    if (EventLog::Enabled())
        EventLog::Record("dynamite_spawned", {{"boxes", boxCurrent}});
    return box;
}

void DynamiteSpawner::BoxGone() {
    if (boxCurrent > 0)
        --boxCurrent;
}

} // namespace lw
