/*
 * Picks a speaker's bubble, shows the text in it and lets the caller wait until it closes.
 */
#include "scripts/GamePlay_Tutorials_CharacterHandle.h"

#include "platform/Log.h"
#include "scripts/CharacterTalk.h"

namespace lw {

// The text is copied into the routine's own string, so the caller's view need not outlive the
// call.
Routine GamePlay_Tutorials_CharacterHandle::Talk(Character type, std::string_view text) {
    return IETalk(type == Character::dragon ? dragon : girl, std::string(text));
}

Routine GamePlay_Tutorials_CharacterHandle::IETalk(Handle<CharacterTalk> bubble, std::string text) {
    CharacterTalk* talk = bubble.Get();
    if (!LW_CHECK(talk))
        co_return;
    talk->Show(text);
    co_await WaitUntil([&bubble] {
        const CharacterTalk* t = bubble.Get();
        return !t || !t->active;
    });
}

} // namespace lw
