#pragma once
// The Yumee's change. From its spawn (Init; which first loops stateIdle on
// track 0), in game time: 10 s; once canAction (alive and shown),
// stateTransform once on track 1 and its length, during which it cannot be
// targeted or lose hp (IsVisible false) and starts no blow (Yumee_Attack),
// though it keeps walking; once canAction again, its hp is kept, the tracks
// cleared, and at the end of the frame it is replaced: one enemy of
// dataTransform comes through the shared step ("transform") at its place,
// on its road and lane at its distance, with the kept hp (clamped to the
// newcomer's maximum), the Yumee is recorded as replaced and despawns.
// Killed or gone off the road by then, it is not replaced. Without a
// definition the Yumee stays as it is.

#include "battle/core/IObjectInit.h"
#include "battle/core/IVisible.h"
#include "enemies/Enemy_Data.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class BaseAnimate;
class Base_Healthy;
class Enemy_Activate;
class Enemy_Motor;

class Yumee_Transform final : public Component, public IObjectInit, public IVisible {
public:
    static constexpr float kWait = 10;

    std::string stateTransform;
    std::string stateIdle;
    const EnemyDatabase* dataTransform = nullptr;
    Handle<BaseAnimate> animate;
    Handle<Base_Healthy> base_Healthy;
    Handle<Enemy_Motor> enemy_Motor;
    Handle<Enemy_Activate> enemy_Activate;

    bool action() const;
    bool canAction() const;
    bool IsVisible() const override { return !action(); }

    void Init() override;
    void Awake() override;

    static void Reflect(Fields<Yumee_Transform>& f) {
        f.Field("stateTransform", &Yumee_Transform::stateTransform)
            .Field("stateIdle", &Yumee_Transform::stateIdle)
            .Field("dataTransform", &Yumee_Transform::dataTransform);
    }

private:
    Routine IETransform();
    void Replace(float hp);

    RoutineHandle m_routine;
};

} // namespace lw
