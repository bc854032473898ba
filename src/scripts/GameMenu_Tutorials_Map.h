#pragma once
// The menu guides that follow a stage: after stages 2, 4, 5, 6, 7 and 12
// the returning player is led to the next step of the game.
//
// Contract (every guide)
// - At Start it runs only when GameDatas::StageCurrent is its stage; then,
//   at the end of the frame, it waits until no board is open (the menu-start
//   pop-ups have been closed), locks every button, and takes its steps. It
//   runs once per menu visit and stores nothing.
// - "Zoom over": the world map's intro zoom has ended (or there is none).
// - Map2: zoom over; 2.5 s of real time; unlock; PlayStage.
// - Map4: zoom over; unlock; "BoardIntroduceHero" on fariosArcher; once no
//   board is open, SelectHero(fariosArcher) unless the team the battle would
//   take holds more than one hero; then PlayStage.
// - Map5: "BoardBeginer" opens only while its offer is on (its buttons
//   appear after the lock and stay usable), and is waited out; zoom over;
//   unlock; ClaimQuest.
// - Map6: zoom over; unlock; OpenBoardTower.
// - Map7: zoom over; unlock; "BoardIntroduceItem" on the hell fire.
// - Map12: zoom over; unlock; "BoardIntroduceHero" on dylan, waited out;
//   "BoardHero" on dylan.
// - A step that fails (see the handles) ends the guide with everything
//   unlocked. Event log: "tutorial_step" {"script", "step"} as each step
//   begins and "tutorial_done" {"script"} at its end.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string_view>

namespace lw {

class GameMenu_Tutorials_PlayHandle;
class GameMenu_Tutorials_QuestHandle;
class GameMenu_Tutorials_TowerHandle;

class GameMenu_Tutorials_Map : public Component {
public:
    static constexpr float kMap2Wait = 2.5f;

    Handle<GameMenu_Tutorials_PlayHandle> playHandle;
    Handle<GameMenu_Tutorials_QuestHandle> questHandle;
    Handle<GameMenu_Tutorials_TowerHandle> towerHandle;

    // The guide's routine is running.
    bool guiding() const { return IsRunning(m_guide); }

    void Awake() override;
    void Start() override;

protected:
    virtual int stage() const = 0;
    virtual std::string_view script() const = 0;
    virtual Routine IESteps() = 0;

    void Step(std::string_view step) const;
    static bool ZoomOver();
    static bool NoBoardOpen();
    // Waits for the zoom, then unlocks everything when `unlock`.
    Routine IEAfterZoom(bool unlock = true);
    // Opens a board by name, or null when the menu has none.
    static GameObject* Open(std::string_view boardName);
    static Routine IEWhileShown(ObjectHandle board);

private:
    Routine IEGuide();
    RoutineHandle m_guide;
};

#define LW_MENU_GUIDE(Name, Stage)                                                                                     \
    class Name final : public GameMenu_Tutorials_Map {                                                                 \
    public:                                                                                                            \
        static void Reflect(Fields<Name>&) {}                                                                          \
                                                                                                                       \
    protected:                                                                                                         \
        int stage() const override { return Stage; }                                                                   \
        std::string_view script() const override { return #Name; }                                                     \
        Routine IESteps() override;                                                                                    \
    };

LW_MENU_GUIDE(GameMenu_Tutorials_Map2, 2)
LW_MENU_GUIDE(GameMenu_Tutorials_Map4, 4)
LW_MENU_GUIDE(GameMenu_Tutorials_Map5, 5)
LW_MENU_GUIDE(GameMenu_Tutorials_Map6, 6)
LW_MENU_GUIDE(GameMenu_Tutorials_Map7, 7)
LW_MENU_GUIDE(GameMenu_Tutorials_Map12, 12)

#undef LW_MENU_GUIDE

} // namespace lw
