#pragma once
// Types a text into the label on its object, a letter at a time, in real
// time (it goes on while the battle's time is frozen).
//
// Contract
// - SetText(text, callBack) stops a run already going on, then starts a new
//   one. Letter k (from 0) falls due k × timeJump seconds of real time after
//   the start; each frame shows the letters due, writes the label and plays
//   "key_board" once (the sound road that skips a key already playing), so a
//   text takes its length × timeJump whatever the frame rate. A letter is a
//   whole UTF-8 code point; rich-text tags come whole with the letter before
//   or after them, so the label never shows half a tag or half a letter.
//   After the last letter activate turns false and callBack runs once. An
//   empty text ends at once and leaves the label as it was.
// - Ignore() ends a run at once: the whole text is written, callBack runs
//   (once per run, never twice) and activate turns false. Without a run it
//   only writes the text.
// - The label is the Text on the same object, taken at Awake; without one
//   the run still times and calls back.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace lw {

class Text;

class TextRuner final : public Component {
public:
    float timeJump = 0.01f;
    bool activate = false;
    std::string text;
    std::function<void()> callBack;

    void SetText(std::string_view value, std::function<void()> onDone = {});
    void Ignore();

    // The end of the step that starts at `from`: one code point with the
    // tags just before and just after it.
    static std::size_t NextStep(std::string_view s, std::size_t from);

    void Awake() override;

    static void Reflect(Fields<TextRuner>& f) { f.Field("timeJump", &TextRuner::timeJump); }

private:
    Routine IEAction();
    void Write(std::string_view shown);
    void Finish();

    Handle<Text> m_label;
    RoutineHandle m_run;
};

} // namespace lw
