/*
 * Flips the battle's speed factor through GamePlay_State and matches the button's image to it.
 */
#include "battle/state/GamePlay_SpeedGame.h"

#include "battle/state/GamePlay_State.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"

namespace lw {

void GamePlay_SpeedGame::Awake() {
    m_state = Handle<GamePlay_State>(gameObject()->GetComponent<GamePlay_State>());
}

void GamePlay_SpeedGame::ChangeSpeed() {
    // The state is looked up on this object first; the scene's instance serves a button placed
    // elsewhere.
    GamePlay_State* state = m_state.Get();
    if (!state)
        state = GamePlay_State::Instance();
    if (!state)
        return;
    state->speedGame = state->speedGame == 1 ? 2.0f : 1.0f;
    state->ApplyTimeScale();
    // Updated even when `sprites` is too short, in which case the image keeps its old sprite.
    m_spriteIndex = state->speedGame != 1 ? 1 : 0;
    if (Image* image = buttonSpeed.Get())
        if (size_t(m_spriteIndex) < sprites.size())
            image->sprite = sprites[size_t(m_spriteIndex)];
}

} // namespace lw
