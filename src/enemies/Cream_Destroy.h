#pragma once
// The splitter's death: it bursts into one successor drawn by weight, which
// walks on from the same spot.
//
// Contract
// - On knock-down (subscribed once, when the object first wakes): all
//   tracks cleared, stateDie played once on track 1. No gold, and the count
//   is left to the successor's release.
// - The successor is released once per death: at the first animation event
//   of stateDie, or at the clip's end when it raised none (at once without
//   the clip). It is drawn by GetIdRandom and released by the wave spawner
//   (by "split") where the splitter stands, on its road and lane at the
//   distance it had walked, fresh and at full hp; the splitter is recorded
//   as replaced by it, and one of `sounds` plays. With no successor to draw
//   (an empty list) or no road under it, nothing is released and the
//   splitter still leaves the count (replaced by nothing).
// - After the clip's length the skeleton's alpha falls from 1 to 0 by 4 per
//   second, then the tracks are cleared, the alpha set back to 1 and the
//   splitter despawned. A respawn (Init) cancels the sequence.
// - GetIdRandom: r drawn from the game's random source in [0, sum of the
//   seeds); the first entry whose running sum of seeds exceeds r; the first
//   entry when none does (all seeds 0); none for an empty list.
// - Execute as Enemy_Destroy's (no successor).

#include "battle/core/IEnemyExecution.h"
#include "battle/core/IObjectInit.h"
#include "data/EnemyID.h"
#include "enemies/EnemyDeath.h"
#include "enemies/Enemy_Data.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class BaseAnimate;
class Base_Healthy;
class Enemy_Motor;

class Cream_Destroy : public Component, public IObjectInit, public IEnemyExecution {
public:
    struct RevivalStruct {
        int seed = 0;
        const EnemyDatabase* database = nullptr;
    };

    std::vector<std::string> sounds;
    std::string stateDie = "die";
    std::vector<RevivalStruct> dataRevivals;
    Handle<Base_Healthy> base_Healthy;
    Handle<Base_Data> base_Data;
    Handle<Enemy_Motor> enemy_Motor;
    Handle<BaseAnimate> animate;

    EnemyID GetIdRandom() const;
    void OnKnockedDown();
    void Init() override { m_death.Stop(); }
    bool Execute() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    static void Reflect(Fields<Cream_Destroy>& f) {
        f.Field("sounds", &Cream_Destroy::sounds)
            .Field("stateDie", &Cream_Destroy::stateDie)
            .Field("dataRevivals", &Cream_Destroy::dataRevivals);
    }

private:
    void Release();

    EnemyDeathSequence m_death;
    bool m_released = false;
    bool m_subscribed = false;
};

// In templates a successor is {"seed": 3, "database": "enemy15"}.
template <> struct FieldCodec<Cream_Destroy::RevivalStruct> {
    static bool Read(const nlohmann::json& j, Cream_Destroy::RevivalStruct& out, const RefMap& refs);
    static void Copy(Cream_Destroy::RevivalStruct& d, const Cream_Destroy::RevivalStruct& s, const RefMap&) { d = s; }
};

} // namespace lw
