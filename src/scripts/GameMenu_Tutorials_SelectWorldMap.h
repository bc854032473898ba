#pragma once
// The menu guide to the second world, once, for a player who has finished
// the first one.
//
// Contract
// - At Start it runs only when the world guide has never run (the stored
//   flag "TutorialSelectWorldMap"), GameDatas::StageCurrent is 21 and the
//   shown world is the first; the flag is stored at once, before anything
//   shows, so that an interrupted guide is not offered again.
// - At the end of the frame it waits until no board is open, locks every
//   button but buttonWorldMap and points the hand at it until
//   "BoardSelectWorldMap" shows; then the hand goes, everything is unlocked
//   and the board shows and centres the second world. It does not wait for
//   the intro zoom. Without the button or the board it logs, unlocks and
//   ends.
// - Event log: "tutorial_step" {"script", "step"} and "tutorial_done".
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

namespace lw {

class Hand;

class GameMenu_Tutorials_SelectWorldMap final : public Component {
public:
    static constexpr int kStage = 21;
    static constexpr int kWorld = 1;
    static constexpr int kNextWorld = 2;

    Handle<Hand> hand;
    ObjectHandle buttonWorldMap;

    static bool tutorial();

    // An unset buttonWorldMap is the menu canvas's "WorldMapButton".
    void Awake() override;
    void Start() override;

    static void Reflect(Fields<GameMenu_Tutorials_SelectWorldMap>& f) {
        f.Field("hand", &GameMenu_Tutorials_SelectWorldMap::hand)
            .Field("buttonWorldMap", &GameMenu_Tutorials_SelectWorldMap::buttonWorldMap);
    }

private:
    Routine IEGuide();
};

} // namespace lw
