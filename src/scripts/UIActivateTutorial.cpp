/*
 * Locks the menu's buttons down to one and later restores them. ActiveOnly saves each active
 * button's state before changing it, ActiveAll writes the saved states back and clears them, and
 * locked reads whether records remain.
 */
#include "scripts/UIActivateTutorial.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/ui/Button.h"

#include <vector>

namespace lw {
namespace {

struct UIActivateTutorialRecord {
    Handle<Button> button;
    bool interactable = true;
    ColorBlock colors;
};

std::vector<UIActivateTutorialRecord>& UIActivateTutorialRecords() {
    static std::vector<UIActivateTutorialRecord> records;
    return records;
}

} // namespace

void UIActivateTutorial::ActiveOnly(GameObject* target) {
    Engine* engine = Engine::Current();
    if (!engine)
        return;
    std::vector<Button*> buttons;
    engine->FindObjectsOfType(buttons);
    std::vector<UIActivateTutorialRecord>& records = UIActivateTutorialRecords();
    for (Button* b : buttons) {
        if (!b->gameObject()->activeInHierarchy())
            continue;
        bool known = false;
        // A second lock must not save the state the first one wrote. If a button started
        // interactable and the first call turned it off, recording it again would make ActiveAll
        // restore it as off.
        for (const UIActivateTutorialRecord& r : records)
            known |= r.button.Get() == b;
        if (!known)
            records.push_back({Handle<Button>(b), b->interactable, b->colors});
        b->colors.disabledColor = Color{1, 1, 1, 1};
        b->interactable = b->gameObject() == target;
    }
}

void UIActivateTutorial::ActiveAll() {
    for (const UIActivateTutorialRecord& r : UIActivateTutorialRecords())
        if (Button* b = r.button.Get()) {
            b->interactable = r.interactable;
            b->colors = r.colors;
        }
    UIActivateTutorialRecords().clear();
}

bool UIActivateTutorial::locked() {
    // Records of destroyed buttons still count until ActiveAll clears them.
    return !UIActivateTutorialRecords().empty();
}

} // namespace lw
