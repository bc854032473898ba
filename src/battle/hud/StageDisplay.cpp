/*
 * Shows the selected stage's number, read once in Start, so a later change does not appear.
 */
#include "battle/hud/StageDisplay.h"

#include "data/GameSetup.h"
#include "platform/GameObject.h"

#include <string>

namespace lw {

void StageDisplay::Start() {
    if (!text)
        text = Handle<Text>(gameObject()->GetComponentInChildren<Text>());
    if (Text* t = text.Get())
        t->text = std::to_string(GameSetup::stageSelect);
}

} // namespace lw
