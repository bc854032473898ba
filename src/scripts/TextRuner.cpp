#include "scripts/TextRuner.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"
#include "shell/AudioManager.h"

#include <utility>

namespace lw {

namespace {
std::size_t TextRunerCodePointEnd(std::string_view s, std::size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    std::size_t end = i + 1;
    // A cut or malformed sequence ends at the first byte that does not continue it.
    while (end < s.size() && end < i + n && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80)
        ++end;
    return end;
}

std::size_t TextRunerSkipTags(std::string_view s, std::size_t i) {
    while (i < s.size() && s[i] == '<') {
        const std::size_t close = s.find('>', i);
        if (close == std::string_view::npos)
            break;
        i = close + 1;
    }
    return i;
}
} // namespace

std::size_t TextRuner::NextStep(std::string_view s, std::size_t from) {
    const std::size_t letter = TextRunerSkipTags(s, from);
    if (letter >= s.size())
        return s.size();
    return TextRunerSkipTags(s, TextRunerCodePointEnd(s, letter));
}

void TextRuner::Awake() {
    m_label = Handle<Text>(gameObject()->GetComponent<Text>());
}

void TextRuner::SetText(std::string_view value, std::function<void()> onDone) {
    if (m_run)
        StopCoroutine(m_run);
    m_run = {};
    text.assign(value);
    callBack = std::move(onDone);
    m_run = StartCoroutine(IEAction());
}

void TextRuner::Ignore() {
    const bool running = activate;
    if (m_run)
        StopCoroutine(m_run);
    m_run = {};
    Write(text);
    if (running)
        Finish();
}

void TextRuner::Write(std::string_view shown) {
    if (Text* label = m_label.Get())
        label->text.assign(shown);
}

void TextRuner::Finish() {
    activate = false;
    // The callback may start the next run, so it is taken out first.
    std::function<void()> done = std::exchange(callBack, {});
    if (done)
        done();
}

Routine TextRuner::IEAction() {
    activate = true;
    // Letters fall due by the real time since the run began, so a frame
    // longer than timeJump shows every letter due in it and a text takes
    // its length × timeJump whatever the frame rate; one sound per frame.
    const double start = Time::realtime();
    std::size_t shown = 0;
    std::size_t letters = 0;
    while (shown < text.size()) {
        const double elapsed = Time::realtime() - start;
        do {
            shown = NextStep(text, shown);
            ++letters;
        } while (shown < text.size() && double(letters) * timeJump <= elapsed);
        Write(std::string_view(text).substr(0, shown));
        AudioManager::PlaySoundStatic("key_board");
        co_await WaitForSecondsRealtime{float(double(letters) * timeJump - elapsed)};
    }
    m_run = {};
    Finish();
}

} // namespace lw
