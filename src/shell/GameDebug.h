#pragma once
// The in-game log console for developers: it collects every distinct
// message the game logs and shows them over everything on a canvas of its
// own, with a font-size slider across the top of the screen, a "Show" /
// "Close" button, and, while open, a "Clear" button, the list of messages
// and the place in the code of the message last pressed.
//
// Contract
// - It works only where developer tools are available (Available(): builds
//   without NDEBUG, or after SetAvailable(true)); elsewhere the component
//   does nothing at all, so players never see the log.
// - One console per run: the first to wake becomes Instance and survives
//   scene loads; a later one destroys its object. CreateInstance makes it
//   (object "GameDebug") unless one exists; a developer build of the game
//   calls it once the first scene has loaded.
// - From its start it hears the log. A message equal to one already listed
//   in level, text and origin (file and line) is not listed again; only
//   Clear removes messages. Messages logged on other threads are dropped
//   unread: the list and the canvas belong to the frame loop.
// - The canvas follows the list, the font size and the open state at the
//   end of each frame (LateUpdate). The slider sets `size` (20 to 1000,
//   whole numbers) for every button and entry; the slider keeps its own size.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <string>
#include <string_view>
#include <vector>

namespace lw {

class GameDebug final : public Component {
public:
    struct MessageLog {
        LogLevel logType = LogLevel::Info;
        std::string message;
        // Where it was logged ("file:line"); the log keeps no stack.
        std::string stackTrace;
    };

    static constexpr int kMinSize = 20;
    static constexpr int kMaxSize = 1000;
    static constexpr float kButtonHeight = 50;

    static constexpr const char* kObjectName = "GameDebug";

    static GameDebug* Instance();
    static void CreateInstance();
    static bool Available();
    static void SetAvailable(bool available);
    // The whole number typed in a console number field, or 0 when the text is not one ("12a").
    static int IntFieldValue(std::string_view text);

    std::vector<MessageLog> listMessage;
    std::string describeLog;
    bool show = false;
    int size = 50;

    void Show();
    void Close();
    // Empties the list and the origin view.
    void Clear();
    void SetSize(int value);
    // What pressing the entry does: its origin goes to the lower view.
    void ShowDescribe(size_t index);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnLog(const LogMessage& m);
    void Build();
    void Refresh();
    void LayoutPanel();
    GameObject* MakeButton(const char* name, GameObject* parent, std::string_view label, void (GameDebug::*action)());
    void SizeButton(GameObject* button, float x, float y);
    void AddEntry(size_t index);

    bool m_inert = false;
    bool m_dirty = true;
    int m_logListener = 0;
    int m_shownSize = 0;
    Vector2 m_shownScreen{};
    ObjectHandle m_root;
    ObjectHandle m_showButton, m_closeButton, m_clearButton, m_panel;
    Handle<Slider> m_slider;
    Handle<ScrollRect> m_listView, m_describeView;
    Handle<RectTransform> m_listContent, m_describeContent;
    Handle<Text> m_describeText;
    std::vector<ObjectHandle> m_entries;
};

} // namespace lw
