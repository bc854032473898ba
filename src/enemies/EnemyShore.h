#pragma once
// What the enemies that change form on a coastline share: the shore test of
// a step, the successor brought onto the road in their place, and the
// despawn of the one replaced.
//
// Contract
// - Crosses(from, to): whether the step from `from` to `to` (x and y) meets
//   a collider on the "Coastline" layer anywhere past its start, so that an
//   enemy standing on the line after its change is not caught again.
// - Successor(from, data, by): the wave spawner's release of `data` (one
//   more enemy in the count, "enemy_spawned" with `by`, fresh stats and full
//   hp) at `from`'s position, on its road and lane at the distance it has
//   walked. Null (nothing counted) without a spawner, a definition or a road.
// - Retire(object, by, successors): the object leaves the field as replaced
//   by the kinds `successors` (the wave spawner's EnemyReplaced: one enemy
//   less in the count, "enemy_replaced") and is despawned; no gold, no death.
//   Called after the successors are out, so the count never touches 0 in
//   between.
// - ShowEffect(name, at): the pooled effect template `name` at `at` with its
//   depth 0.1 nearer; an empty name shows nothing.
// Frame loop only; nothing here allocates once the pools have room.

#include "data/EnemyID.h"
#include "platform/Math.h"

#include <span>

#include <string>
#include <string_view>

namespace lw {

class EnemyDatabase;
class GameObject;

class EnemyShore {
public:
    static bool Crosses(Vector3 from, Vector3 to);
    static GameObject* Successor(GameObject* from, const EnemyDatabase* data, std::string_view by);
    static void Retire(GameObject* object, std::string_view by, std::span<const EnemyID> successors);
    static void ShowEffect(const std::string& name, Vector3 at);
};

} // namespace lw
