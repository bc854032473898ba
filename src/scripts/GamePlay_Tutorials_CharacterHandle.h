#pragma once
// The two speakers of the lessons: the player's guide and the dragon, each
// with a bubble.
//
// Contract
// - Talk(type, text) is a routine the caller awaits: it shows the text
//   (already localised) in the speaker's bubble and ends in the first frame
//   the bubble is no longer active (dismissed by the player's second tap).
//   It leaves game time alone; callers freeze it when they need to. A
//   speaker without a bubble is logged and the routine ends at once.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "scripts/CharacterTalk.h"

#include <string>
#include <string_view>

namespace lw {

class GamePlay_Tutorials_CharacterHandle final : public Component {
public:
    enum class Character { hero = 0, dragon = 1 };

    Handle<CharacterTalk> girl;
    Handle<CharacterTalk> dragon;

    Routine Talk(Character type, std::string_view text);

    static void Reflect(Fields<GamePlay_Tutorials_CharacterHandle>& f) {
        f.Field("girl", &GamePlay_Tutorials_CharacterHandle::girl)
            .Field("dragon", &GamePlay_Tutorials_CharacterHandle::dragon);
    }

private:
    static Routine IETalk(Handle<CharacterTalk> bubble, std::string text);
};

} // namespace lw
