#pragma once
// The chance that a kill on the later stages drops equipment pieces.
//
// Contract
// - Only on stages 19 and up: when the object first starts it rolls `max`,
//   the pieces of one drop: 1 when the stage has been won at the current
//   difficulty, else a draw from count.x to count.y inclusive; later spawns
//   of the same pooled object keep it.
// - On a kill with a taker, while the enemy is still in play: the drop
//   happens when c > r, c = percentage (x 0.4 at the normal difficulty), r a
//   draw from 0 to 99. The killer is the taker or the shooter its shot
//   carries; nothing drops without one. With shareAllHero every killer
//   qualifies and each piece goes to every hero in use; without it only a
//   hero's kill drops, for that hero.
// - A drop pops `max` pieces 0.2 s apart (timed in Update), each a random
//   equipment kind of the content, as a pooled `equipmentPopSource` at the
//   enemy's position plus (u, 0.7 v, 0.7 v), u and v drawn in [-size,
//   size] (size: half the box's width, 0 when count.y < 2), with the sound
//   "equipment_pop_{1..3}". No equipment kinds, no pool template: nothing.

#include "battle/core/IObjectInit.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class Base_Healthy;
class HeroDatabase;

class Enemy_DropEquipment : public Component, public IObjectInit {
public:
    static constexpr float kBetweenPieces = 0.2f;
    static constexpr int kFirstStage = 19;

    float percentage = 30;
    Vector2 count{1, 1};
    std::string equipmentPopSource = "battle/EquipmentPop";
    bool shareAllHero = false;
    Handle<Base_Healthy> base_Healthy;
    int max = 0;
    float size = 0;

    void OnKnockDownByTaker(Component* taker);
    void Init() override { m_left = 0; }
    // Pieces still to pop from the running drop.
    int piecesLeft() const { return m_left; }

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Reflect(Fields<Enemy_DropEquipment>& f) {
        f.Field("percentage", &Enemy_DropEquipment::percentage)
            .Field("count", &Enemy_DropEquipment::count)
            .Field("equipmentPopSource", &Enemy_DropEquipment::equipmentPopSource)
            .Field("shareAllHero", &Enemy_DropEquipment::shareAllHero);
    }

private:
    void Pop();

    bool m_started = false;
    int m_left = 0;
    float m_wait = 0;
    const HeroDatabase* m_hero = nullptr;
};

} // namespace lw
