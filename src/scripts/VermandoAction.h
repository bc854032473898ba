#pragma once
// The turns of the Vermando's set piece on its map: the characters come
// out one after the other, each for 160 s of game time, until the fifth
// wave is called; then the Vermando comes (or stays) out and stands up.
//
// Contract
// - characters: the first carries the Vermando, the second is the one
//   that gives way to it at the fifth wave; each carries a
//   VermandoTransform.
// - Start subscribes to the spawner's wave calls and starts the turns:
//   every character off; the next in order (the first to begin with) is
//   switched on and appears; 160 s later it hides, and once it has hidden
//   the next one comes.
// - The first call of wave 5 stops the turns for good. With the Vermando
//   out (or appearing) a hide of it under way is cancelled and it stands up
//   at once; otherwise the character out hides (or, off already, is taken
//   as hidden), every character but the Vermando is switched off, the
//   Vermando appears where it woke and stands up 2 s later. Other waves,
//   and wave 5 again, change nothing.
// - Standup (also reached by name through the delayed call) stands up the
//   Vermando of the character out, when it is the Vermando.
// - Event log: "vermando_turn" {"character"} as a character comes out,
//   "vermando_standup" when the Vermando stands up.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <cstdint>
#include <vector>

namespace lw {

class VermandoTransform;

class VermandoAction final : public Component {
public:
    static constexpr float kTurn = 160;
    static constexpr float kStandupDelay = 2;
    static constexpr int kWaveStandup = 5;

    std::vector<ObjectHandle> characters;
    ObjectHandle character;

    void Standup();
    void OnCallWave();
    bool turning() const { return IsRunning(m_turns); }

    void Start() override;

    static void Reflect(Fields<VermandoAction>& f) { f.Field("characters", &VermandoAction::characters); }

private:
    Routine IEAction();
    // Every character off but `keep`, which is switched on, taken as the
    // character out and made to appear.
    void Bring(GameObject* keep);
    void BringVermando();
    GameObject* Character(size_t index) const;
    static VermandoTransform* TransformOf(GameObject* o);

    RoutineHandle m_turns;
    bool m_hidden = false;
    bool m_fifth = false;
};

} // namespace lw
