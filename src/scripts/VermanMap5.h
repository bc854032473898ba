#pragma once
// The Verman of the map of stage 5: he waits until the second wave is
// called, comes over to his spot and uses a skill every 5 s; once the fourth
// wave is called he steps away to another spot and an enemy of kind enemy13
// enters the map's special road from where he stands.
//
// Contract
// - Start begins his sequence and sets stateIde looping on track 0.
// - He comes out once the current wave is 2 or more and leaves once it is 4
//   or more: tested every frame, each only once, so a frame that misses the
//   exact wave (two calls within one frame) moves him all the same.
// - A move to a spot: his body turns toward it, stateHide plays once on
//   track 0 and is waited for; he is put there; stateApear plays once and
//   is waited for; stateIde loops on track 0 again.
// - While out, every 5 s of game time: a draw of 0 to 99 (the game's
//   random source); below 60 the first skill on his object acts, else the
//   second (a skill that finds nobody does nothing that turn).
// - The hand-over releases one enemy13 at his position on lane 0 of the
//   first special road of the map, at its start ("enemy_spawned" by
//   "verman"). A map without a special road, or a pack without enemy13,
//   releases nothing (logged); he stays idle at his last spot all the same.
// - Event log: "verman_move" {"to": "apear" or "hide"} as each move begins.
// Frame loop only; his waits are in game time.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class BaseAnimate;
class Body;
class IVermanSkill;

class VermanMap5 final : public Component {
public:
    static constexpr int kWaveApear = 2;
    static constexpr int kWaveHide = 4;
    static constexpr float kSkillWait = 5;
    static constexpr int kFirstSkillChance = 60;

    std::string stateApear;
    std::string stateHide;
    std::string stateIde;
    ObjectHandle posApear;
    ObjectHandle posHide;
    Handle<BaseAnimate> animate;
    Handle<Body> body;
    RoutineHandle attack;
    std::vector<IVermanSkill*> skills;

    void ApearOnRoad();
    // He has handed over to the road.
    bool handedOver() const { return m_handedOver; }

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<VermanMap5>& f) {
        f.Field("stateApear", &VermanMap5::stateApear)
            .Field("stateHide", &VermanMap5::stateHide)
            .Field("stateIde", &VermanMap5::stateIde)
            .Field("posApear", &VermanMap5::posApear)
            .Field("posHide", &VermanMap5::posHide);
    }

private:
    Routine IEAction();
    Routine IEMove(ObjectHandle goal, const char* name);
    Routine IEAttack();
    float PlayOnce(const std::string& state);

    bool m_handedOver = false;
};

} // namespace lw
