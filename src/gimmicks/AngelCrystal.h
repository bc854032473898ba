#pragma once
// The angel crystal of a map: it holds the angel pet until a tap or the
// call of the third wave breaks it; the freed angel joins a hero and is the
// player's from then on.
//
// Contract
// - When it wakes with the angel already unlocked the crystal switches off
//   for good: a map shows it only until the pet has been won.
// - When it starts: it hears the wave calls, the animation's events and
//   completions, and calls for help (stateHelp once on track 1 every random
//   10 to 20 s).
// - Break(), on a tap or on a wave call that finds the third wave current,
//   runs once: `broken` set, stateBroken once on track 2,
//   "angel_crystal_broken", and the menu action "new_pet" (PetID angel)
//   queued for the next menu start. Later taps and waves do nothing.
// - On an event of stateBroken the pet is freed, once: unlocked for good
//   (with a definition; without one nothing is freed) and, when a hero is on
//   the field (a HUD slot's active hero: the first holding Andor when the
//   battle's heroes include Andor, else the first holding any), made from
//   its template, spawned at posAttack, given to that hero, sent to the
//   hero's stand point and equipped on the hero's definition. With no hero
//   on the field the spawn and the hand-over are skipped.
// - When stateBroken completes (at once when the crystal has no such
//   clip): with a pet unlocked, the board "BoardIntroducePet" opens with it;
//   the crystal switches off.
// - Event log: "angel_crystal_broken" {"wave"}, "angel_pet_freed" {"hero"}.
// Frame loop only.

#include "data/PetID.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Input.h"
#include "platform/Routine.h"
#include "platform/Signal.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class BaseAnimate;
class PetDatabase;

class AngelCrystal final : public Component, public IPointerClickHandler {
public:
    static constexpr int kBreakWave = 3;
    static constexpr float kHelpMin = 10;
    static constexpr float kHelpMax = 20;

    std::string stateHelp;
    std::string stateBroken;
    ObjectHandle posAttack;
    Handle<BaseAnimate> animate;
    bool broken = false;
    const PetDatabase* petDatabase = nullptr;

    void Break();
    // The hero that the freed pet joins: null when none is on the field.
    static GameObject* ChooseHero();
    // The freed pet's object (null when none was made).
    GameObject* pet() const { return m_pet.Get(); }

    void OnPointerClick(PointerEventData& e) override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Reflect(Fields<AngelCrystal>& f) {
        f.Field("stateHelp", &AngelCrystal::stateHelp)
            .Field("stateBroken", &AngelCrystal::stateBroken)
            .Field("posAttack", &AngelCrystal::posAttack)
            .Field("animate", &AngelCrystal::animate);
    }

private:
    Routine IEHelp();
    void OnCallWave();
    void FreePet();
    void Finish();

    ObjectHandle m_pet;
    Signal<>::Id m_waveCalled = 0;
    bool m_freed = false;
    bool m_finished = false;
};

} // namespace lw
