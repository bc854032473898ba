#pragma once
// The HUD's speed button: toggles the battle between normal and double
// speed. The button's image shows sprites[0] at normal speed and
// sprites[1] at double speed.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"

#include <string>
#include <vector>

namespace lw {

class GamePlay_State;

class GamePlay_SpeedGame final : public Component {
public:
    Handle<Image> buttonSpeed;
    std::vector<std::string> sprites;

    // 1 → 2, anything else → 1; applies the time scale and shows the sprite.
    void ChangeSpeed();
    // The sprite index shown: 1 at double speed, else 0.
    int spriteIndex() const { return m_spriteIndex; }

    void Awake() override;

    static void Reflect(Fields<GamePlay_SpeedGame>& f) {
        f.Field("buttonSpeed", &GamePlay_SpeedGame::buttonSpeed).Field("sprites", &GamePlay_SpeedGame::sprites);
    }

private:
    Handle<GamePlay_State> m_state;
    int m_spriteIndex = 0;
};

} // namespace lw
