/*
 * Finds the Text on its own object in Awake, ready for Setup to fill from Start.
 */
#include "shell/Star.h"

#include "data/GameDatas.h"
#include "platform/GameObject.h"

#include <string>

namespace lw {

void Star::Awake() {
    m_text = Handle<Text>(gameObject()->GetComponent<Text>());
}

void Star::Setup() {
    if (Text* t = m_text.Get())
        t->text = std::to_string(GameDatas::GetStars());
}

} // namespace lw
