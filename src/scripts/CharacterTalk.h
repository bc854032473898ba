#pragma once
// One speech bubble of a lesson: shown with a text that types itself, closed
// by the player's taps.
//
// Contract
// - Show(text): activates the bubble's object, plays "show" from its start,
//   sets active and types the text (TextRuner, without a callback).
// - Next() is the bubble's tap (bound in the template as "Next"): nothing
//   while inactive; while the text is typing it completes it and the bubble
//   stays; otherwise it plays "hide", clears active and switches the
//   bubble's object off kHideTime s of real time later (unless it was shown
//   again meanwhile). So the first tap
//   during typing shows the whole text, the next one dismisses the bubble.
// - The Animator on its object and the TextRuner among its children are
//   taken at Awake; either may be missing (no animation, no text).
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string_view>

namespace lw {

class Animator;
class TextRuner;

class CharacterTalk final : public Component {
public:
    static constexpr float kHideTime = 0.2f;

    bool active = false;

    void Show(std::string_view text);
    void Next();
    TextRuner* textRuner() {
        Take();
        return m_textRuner.Get();
    }

    void Awake() override;

    static void Reflect(Fields<CharacterTalk>&) {}

private:
    void Take();
    Routine IEHide();

    Handle<Animator> m_anim;
    Handle<TextRuner> m_textRuner;
    bool m_taken = false;
};

} // namespace lw
