#pragma once
// A dropped equipment piece: it rises over the map, then flies to the HUD's
// equipment button and joins the battle's collection.
//
// Contract
// - Setup(hero, equipment): shows the piece's icon, keeps the hero (none:
//   every hero of the battle) and the kind, rises 1.5 units at 0.5 units per
//   second and, after 2.5 s of game time, MoveToTarget.
// - MoveToTarget(): the pop is put at the HUD camera's world point under the
//   same screen point and drawn through that camera; it flies at 10 units
//   per second to the collection button (its own z kept). On arrival the
//   piece (star 1, level 1, not worn; from stage 30 on star 3 a quarter of
//   the time, one draw) goes to the pop's hero or to each hero of the
//   battle, and the pop switches off (back to its pool).
// Frame loop only.

#include "data/EquipmentID.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/PointerMove.h"

namespace lw {

class EquipmentDatabase;
class HeroDatabase;
class Transform;

class EquipmentPop final : public Component {
public:
    static constexpr float kRise = 1.5f;
    static constexpr float kRiseSpeed = 0.5f;
    static constexpr float kWait = 2.5f;
    static constexpr float kFlySpeed = 10;

    Handle<SpriteRenderer> icon;
    Handle<PointerMove> pointerMove;
    const HeroDatabase* heroDatabase = nullptr;
    EquipmentID equipmentID = EquipmentID::none;

    // The piece as it arrives: star 3 from stage 30 on a quarter of the time.
    static int DrawStar(int stage);

    void Setup(const HeroDatabase* hero, const EquipmentDatabase& equipment);
    void MoveToTarget();
    Transform* target() const;

    void Awake() override;

    static void Reflect(Fields<EquipmentPop>& f) { f.Field("icon", &EquipmentPop::icon); }

private:
    Routine IEAction();
    void Arrive();
};

} // namespace lw
