#pragma once
// Publishes a tagged enemy for the map tutorials: at its spawn the enemy
// becomes the battle's tagged enemy (its kind in `enemyID`, its object in
// `enemy`), the last one spawned winning. When the published enemy's object
// is destroyed with its scene, `enemyID` goes back to none and `enemy` to
// null. A despawn back to the pool leaves both as they are: `enemy` then
// reads the object until its next life or its end.

#include "battle/core/IObjectInit.h"
#include "data/EnemyID.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class Enemy_Data;

class Enemy_Tag : public Component, public IObjectInit {
public:
    static inline EnemyID enemyID = EnemyID::none;
    static inline ObjectHandle enemy;

    Handle<Enemy_Data> enemy_Data;

    void Init() override;
    void Awake() override;
    void OnDestroy() override;

    static void Reflect(Fields<Enemy_Tag>&) {}
};

} // namespace lw
