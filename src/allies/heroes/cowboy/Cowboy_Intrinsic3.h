#pragma once
// Cowboy's third intrinsic: a companion dog that follows him.
//
// Contract
// - When the hero object wakes with intrinsic 3 unlocked, one copy of
//   `petSource` is made for the object's whole life (not at each revival;
//   it stays on the map when Cowboy falls). When the object starts the
//   companion stands at Cowboy's position + `offset`.
// - Init (every spawn of the hero): the companion's Pet_Data takes the
//   hero's slot link, so it has its master's bonuses from the start; at the
//   first spawn the companion is spawned (ObjectInit::Init) after the link
//   is written.
// - onMoveTo(point) of the hero's motor, with a companion and the hero
//   active: a pending follow step is dropped and a new one starts: 0.2 s
//   later the companion is ordered to point + offset at normal speed.
// - Without the intrinsic at wake nothing is made and nothing follows.

#include "battle/core/IObjectInit.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class Ally_Motor;
class Hero_Data;

class Cowboy_Intrinsic3 : public Component, public IObjectInit {
public:
    static constexpr float kFollowDelay = 0.2f;

    std::string petSource;
    Vector3 offset{-0.5f, -0.2f, 0};
    Handle<Hero_Data> hero_Data;
    Handle<Ally_Motor> hero_Motor;
    Handle<Ally_Motor> pet_Motor;

    // The companion, null without one.
    GameObject* pet() const { return m_pet.Get(); }

    void Init() override;
    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Cowboy_Intrinsic3>& f) {
        f.Field("petSource", &Cowboy_Intrinsic3::petSource).Field("offset", &Cowboy_Intrinsic3::offset);
    }

private:
    void OnMoveTo(Vector3 point);
    Routine IEFollow(Vector3 point);

    ObjectHandle m_pet;
    RoutineHandle m_follow;
    bool m_petSpawned = false;
};

} // namespace lw
