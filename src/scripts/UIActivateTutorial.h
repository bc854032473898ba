#pragma once
// The menu guides' lock of the interface: every button but the one to
// press stops taking taps, keeping its look.
//
// Contract
// - ActiveOnly(target): every Button whose object is active in the scene at
//   that moment gets the disabled colour of its colour set replaced by
//   opaque white (so a locked button looks as it did) and is made
//   interactable exactly when its object is `target` (none: every one is
//   locked). Buttons on inactive objects (boards not open yet) are left as
//   they are. Before a button is first changed its interactable state and
//   colour set are kept; a later ActiveOnly keeps the first record.
// - ActiveAll(): every button recorded gets back its own interactable state
//   and colour set, so one that took no taps before the lock takes none
//   after it, and the records are dropped. Buttons gone meanwhile are
//   skipped; buttons never recorded are not touched.
// - locked(): a record is held (ActiveOnly without ActiveAll since).
// Frame loop only; a lock lives in the scene it was made in (the records of
// an unloaded scene read as gone).

namespace lw {

class GameObject;

class UIActivateTutorial {
public:
    static void ActiveOnly(GameObject* target);
    static void ActiveAll();
    static bool locked();
};

} // namespace lw
