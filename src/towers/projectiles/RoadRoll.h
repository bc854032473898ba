#pragma once
// What the shots that roll back along an enemy's road share (the tornado,
// the snowball): the start ahead of the target and the facing.
//
// - Start(shot, mover, road, ahead): the shot is placed on the road's points
//   at the road's distance walked + `ahead` (its last point beyond its end)
//   and its mover, stopped first, rolls from there at minus the shot's
//   `speed` (read every frame through a handle, 0 once the shot is gone):
//   back toward the road's start and on past it along the line of its first
//   segment. Started beyond the road's end, the mover has arrived at once and
//   the shot stands on the end.
// - Launch<&Shot::Broken, &Shot::Over>(shot, target, ahead, timer): without
//   a road on the target (or a mover on the shot, `shot.pathMovement`) the
//   shot breaks at once (Broken); else Start, and Over runs once the shot's
//   `timeLife` seconds of game time have passed, the timer before it
//   (`timer`, 0 for none) cancelled.
// - Face(transform, next): turned 0 about y when the next point lies to its
//   right, 180 (mirrored) otherwise.
// Frame loop only; nothing here allocates.

#include "battle/map/PathMovement.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Transform.h"
#include "shell/Extensions.h"

#include <cstdint>

namespace lw {

class RoadRoll {
public:
    template <class Shot> static void Start(Shot& shot, PathMovement& mover, const PathMovement& road, float ahead) {
        const float start = road.currentDistance + ahead;
        shot.transform().SetPosition(Extensions::GetPositionAtDistance(road.points, start));
        Handle<Shot> self(&shot);
        mover.Speed = [self] { return self ? -self.Get()->speed : 0.0f; };
        mover.Stop();
        mover.SetPath(road.points, start, {});
    }

    template <auto Broken, auto Over, class Shot>
    static void Launch(Shot& shot, GameObject* target, float ahead, uint32_t& timer) {
        const PathMovement* road = target ? target->GetComponent<PathMovement>() : nullptr;
        PathMovement* mover = shot.pathMovement.Get();
        if (!road || !mover) {
            (shot.*Broken)();
            return;
        }
        Start(shot, *mover, *road, ahead);
        if (timer)
            shot.CancelInvoke(timer);
        Handle<Shot> self(&shot);
        timer = shot.Invoke(
            [self] {
                if (Shot* s = self.Get())
                    (s->*Over)();
            },
            shot.timeLife);
    }

    static void Face(Transform& transform, Vector3 next) {
        Vector3 e = transform.eulerAngles();
        e.y = next.x > transform.position().x ? 0 : 180;
        transform.SetEulerAngles(e);
    }
};

} // namespace lw
