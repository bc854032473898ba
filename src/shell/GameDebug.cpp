/*
 * Builds a log console out of UI objects and shows the collected messages in it, with a second
 * view for the origin of the one clicked. Awake claims the single instance and builds the objects,
 * Start subscribes to the log and OnDestroy unsubscribes. Log messages, buttons and the slider
 * only change the state and set m_dirty. LateUpdate then calls Refresh, which brings the objects
 * into line with that state, so many changes in a frame cost one layout.
 */
#include "shell/GameDebug.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SceneInstance.h"
#include "platform/Screen.h"
#include "platform/render/Graphics.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"

#include <algorithm>
#include <charconv>

namespace lw {
namespace {

constexpr float kSliderHeight = 30;
constexpr float kTextPadding = 10;
constexpr int kSortingOrder = 32000;

struct ConsoleState {
#ifdef NDEBUG
    // With NDEBUG the console stays off until SetAvailable(true), which has to come before
    // CreateInstance and Awake, as both test it.
    bool available = false;
#else
    bool available = true;
#endif
};

ConsoleState& S() {
    static ConsoleState s;
    return s;
}

// Places a rectangle `at` from its parent's top-left corner, y downwards.
RectTransform* Place(GameObject* o, Vector2 at, Vector2 size) {
    auto* rt = o->GetComponent<RectTransform>();
    if (!rt)
        rt = o->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->pivot = {0, 1};
    // Callers measure y downwards while anchoredPosition grows upwards, hence the sign: a place 60
    // below the top is stored as -60. Code that reads a position back must negate it again.
    rt->anchoredPosition = {at.x, -at.y};
    rt->sizeDelta = size;
    return rt;
}

Image* Box(GameObject* o, Color c, bool raycast) {
    auto* img = o->AddComponent<Image>();
    img->color = c;
    img->raycastTarget = raycast;
    return img;
}

// A label filling its parent, a little inside its edges.
Text* Label(GameObject* parent, std::string_view text, TextAnchor align, bool richText) {
    GameObject* o = CreateObject("Label", parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {-kTextPadding, 0};
    auto* t = o->AddComponent<Text>();
    t->text.assign(text);
    t->alignment = align;
    t->richText = richText;
    t->raycastTarget = false;
    return t;
}

const char* LevelTag(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "<color=#d0d0d0ff>[info]</color> ";
    case LogLevel::Warning:
        return "<color=#ffd040ff>[warning]</color> ";
    case LogLevel::Error:
        return "<color=#ff6060ff>[error]</color> ";
    }
    return "";
}

float TextHeight(std::string_view text, float size, float width, bool richText) {
    // Wraps at the width a padded label really has, so the measured height fits the drawn text.
    // The floor of 1 keeps the width positive when a column is narrower than the padding.
    return Graphics::MeasureText(text, size, std::max(1.0f, width - kTextPadding), richText).y;
}

} // namespace

GameDebug* GameDebug::Instance() {
    return SceneInstance<GameDebug>::Get();
}

void GameDebug::CreateInstance() {
    if (Instance() || !Available())
        return;
    CreateObject(kObjectName)->AddComponent<GameDebug>();
}

bool GameDebug::Available() {
    return S().available;
}

void GameDebug::SetAvailable(bool available) {
    S().available = available;
}

// Reads the whole text as a decimal int or gives 0. from_chars takes no leading plus, so that is
// skipped first: "+12" gives 12, while "", "12a" and a number too large for int give 0.
int GameDebug::IntFieldValue(std::string_view text) {
    int value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    if (begin != end && *begin == '+')
        ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end || begin == end)
        return 0;
    return value;
}

void GameDebug::Awake() {
    if (!Available()) {
        m_inert = true;
        return;
    }
    // A console that fails to claim the instance stays inert: it builds nothing, hears no log and
    // skips LateUpdate.
    if (!SceneInstance<GameDebug>::Claim(this)) {
        m_inert = true;
        return;
    }
    Build();
}

void GameDebug::Start() {
    if (m_inert)
        return;
    // The listener holds a handle instead of this, so a message that comes when the console is
    // gone finds nothing to call.
    Handle<GameDebug> self(this);
    m_logListener = Log::AddListener([self](const LogMessage& m) {
        // Checked first: a handle may only be read on the frame loop's thread.
        if (!Log::IsMainThread())
            return;
        if (GameDebug* console = self.Get())
            console->OnLog(m);
    });
}

void GameDebug::OnDestroy() {
    if (m_logListener)
        Log::RemoveListener(m_logListener);
    m_logListener = 0;
    SceneInstance<GameDebug>::Clear(this);
}

// Keeps one entry for each combination of level, text and origin, so a message repeated every
// frame takes one row. The origin, "file:line" or empty without a file, is stored as the stack
// trace. New entries go at the end, which keeps the indices held by existing rows valid.
void GameDebug::OnLog(const LogMessage& m) {
    std::string origin;
    if (m.file && *m.file)
        origin = std::string(m.file) + ":" + std::to_string(m.line);
    for (const MessageLog& e : listMessage)
        if (e.logType == m.level && e.message == m.text && e.stackTrace == origin)
            return;
    listMessage.push_back({m.level, std::string(m.text), std::move(origin)});
    m_dirty = true;
}

void GameDebug::Show() {
    show = true;
    m_dirty = true;
}

void GameDebug::Close() {
    show = false;
    m_dirty = true;
}

// The messages and their rows have to be emptied together: LayoutPanel makes rows only from
// m_entries.size() onwards, and row i stands for message i.
void GameDebug::Clear() {
    listMessage.clear();
    describeLog.clear();
    for (ObjectHandle& h : m_entries)
        if (GameObject* o = h.Get())
            Destroy(o);
    m_entries.clear();
    m_dirty = true;
}

void GameDebug::SetSize(int value) {
    value = std::clamp(value, kMinSize, kMaxSize);
    if (value != size)
        m_dirty = true;
    size = value;
}

void GameDebug::ShowDescribe(size_t index) {
    // The index was fixed when the row was made, so it is tested against the list as it is now.
    if (index >= listMessage.size())
        return;
    describeLog = listMessage[index].stackTrace;
    m_dirty = true;
}

GameObject* GameDebug::MakeButton(const char* name, GameObject* parent, std::string_view label,
                                  void (GameDebug::*action)()) {
    GameObject* o = CreateObject(name, parent);
    // A provisional size; SizeButton fits the button to its label once it is laid out.
    Place(o, {0, 0}, {100, kButtonHeight});
    Box(o, {0.25f, 0.25f, 0.25f, 0.9f}, true);
    auto* b = o->AddComponent<Button>();
    Handle<GameDebug> self(this);
    b->onClick.AddListener([self, action] {
        if (GameDebug* console = self.Get())
            (console->*action)();
    });
    Label(o, label, TextAnchor::MiddleCenter, false);
    return o;
}

// Buttons are as high as the console's style says and as wide as their label.
void GameDebug::SizeButton(GameObject* button, float x, float y) {
    if (!button)
        return;
    Text* t = button->GetComponentInChildren<Text>(true);
    // The label is measured at the current text size and padded on both sides: a text 40 wide
    // makes a button 60 wide.
    float width = (t ? Graphics::MeasureText(t->text, float(size), 0, false).x : 0) + 2 * kTextPadding;
    if (t)
        t->fontSize = float(size);
    Place(button, {x, y}, {width, kButtonHeight});
}

// Makes the whole object tree once, mostly with provisional sizes, and keeps handles to the parts
// that change later. Setting m_dirty at the end makes the next LateUpdate do the real layout.
void GameDebug::Build() {
    GameObject* root = CreateObject("Console", gameObject());
    m_root = ObjectHandle(root);
    auto* canvas = root->AddComponent<Canvas>();
    // At constant pixel size and factor 1 a layout unit is one screen pixel, which Refresh relies
    // on when it uses the screen's width and height as sizes.
    canvas->scaleMode = CanvasScaleMode::ConstantPixelSize;
    canvas->scaleFactor = 1;
    canvas->overrideSorting = true;
    canvas->sortingOrder = kSortingOrder;

    GameObject* sizeSlider = CreateObject("Size", root);
    Place(sizeSlider, {0, 0}, {float(Screen::width()), kSliderHeight});
    Box(sizeSlider, {0.15f, 0.15f, 0.15f, 0.8f}, true);
    GameObject* handle = CreateObject("Handle", sizeSlider);
    auto* handleRect = handle->AddComponent<RectTransform>();
    handleRect->sizeDelta = {kSliderHeight, 0};
    Box(handle, {0.8f, 0.8f, 0.8f, 1}, true);
    auto* slider = sizeSlider->AddComponent<Slider>();
    slider->handleRect = Handle<RectTransform>(handleRect);
    slider->minValue = float(kMinSize);
    slider->maxValue = float(kMaxSize);
    slider->SetValueWithoutNotify(float(size));
    Handle<GameDebug> self(this);
    slider->onValueChanged.AddListener([self](float v) {
        // The slider's value is cut to a whole size, so 17.9 gives 17.
        if (GameDebug* console = self.Get())
            console->SetSize(int(v));
    });
    m_slider = Handle<Slider>(slider);

    m_showButton = ObjectHandle(MakeButton("Show", root, "Show", &GameDebug::Show));
    m_closeButton = ObjectHandle(MakeButton("Close", root, "Close", &GameDebug::Close));

    GameObject* panel = CreateObject("Panel", root);
    m_panel = ObjectHandle(panel);
    // The backdrop takes no pointer hits; the views and buttons on it take their own.
    Box(panel, {0, 0, 0, 0.6f}, false);
    m_clearButton = ObjectHandle(MakeButton("Clear", panel, "Clear", &GameDebug::Clear));

    auto view = [&](const char* name, Handle<ScrollRect>& viewOut, Handle<RectTransform>& contentOut) {
        GameObject* v = CreateObject(name, panel);
        Place(v, {0, 0}, {100, 100});
        Box(v, {0.1f, 0.1f, 0.1f, 0.85f}, true);
        v->AddComponent<RectMask2D>();
        auto* scroll = v->AddComponent<ScrollRect>();
        // Text wraps at the column's width, so the views need to scroll only up and down.
        scroll->horizontal = false;
        scroll->movementType = ScrollMovementType::Clamped;
        GameObject* content = CreateObject("Content", v);
        contentOut = Handle<RectTransform>(Place(content, {0, 0}, {100, 100}));
        scroll->content = contentOut;
        viewOut = Handle<ScrollRect>(scroll);
        return content;
    };
    view("List", m_listView, m_listContent);
    GameObject* describe = view("Describe", m_describeView, m_describeContent);
    GameObject* describeText = CreateObject("Text", describe);
    auto* dt = describeText->AddComponent<Text>();
    dt->alignment = TextAnchor::UpperLeft;
    dt->richText = false;
    dt->raycastTarget = false;
    m_describeText = Handle<Text>(dt);
    m_dirty = true;
}

void GameDebug::AddEntry(size_t index) {
    RectTransform* content = m_listContent.Get();
    // LayoutPanel adds rows until there are as many as messages, so it checks the content before
    // calling. A return here adds no row and would leave that loop without progress.
    if (!content)
        return;
    GameObject* o = CreateObject("Entry" + std::to_string(index), content->gameObject());
    Place(o, {0, 0}, {100, kButtonHeight});
    Box(o, index % 2 ? Color{0.18f, 0.18f, 0.18f, 0.9f} : Color{0.22f, 0.22f, 0.22f, 0.9f}, true);
    auto* b = o->AddComponent<Button>();
    Handle<GameDebug> self(this);
    b->onClick.AddListener([self, index] {
        if (GameDebug* console = self.Get())
            console->ShowDescribe(index);
    });
    const MessageLog& m = listMessage[index];
    // Rich text has to be on for the coloured level tag, and LayoutPanel measures the row with it
    // on as well.
    Label(o, LevelTag(m.logType) + m.message, TextAnchor::MiddleLeft, true);
    m_entries.emplace_back(o);
}

void GameDebug::LateUpdate() {
    if (m_inert)
        return;
    Vector2 screen{float(Screen::width()), float(Screen::height())};
    // Size and screen are compared as well as the flag, so a resized window is laid out again with
    // no event for it.
    if (m_dirty || size != m_shownSize || screen != m_shownScreen)
        Refresh();
}

void GameDebug::Refresh() {
    // Cleared before the work, so a message logged during the layout sets it again and is shown on
    // the next frame.
    m_dirty = false;
    m_shownSize = size;
    m_shownScreen = {float(Screen::width()), float(Screen::height())};
    if (Slider* slider = m_slider.Get()) {
        Place(slider->gameObject(), {0, 0}, {m_shownScreen.x, kSliderHeight});
        // Compared as whole numbers, so a handle dragged to 17.6 stays there while the size is 17.
        // Setting the value without notifying keeps this from calling SetSize again.
        if (int(slider->value()) != size)
            slider->SetValueWithoutNotify(float(size));
    }
    if (GameObject* b = m_showButton.Get())
        b->SetActive(!show);
    if (GameObject* b = m_closeButton.Get())
        b->SetActive(show);
    // Show and Close share one spot under the slider, so only the visible one needs sizing.
    SizeButton(show ? m_closeButton.Get() : m_showButton.Get(), 0, kSliderHeight);
    if (GameObject* panel = m_panel.Get()) {
        panel->SetActive(show);
        // A hidden panel is not laid out. Messages still collect, and their rows are made when
        // Show marks the console dirty.
        if (show)
            LayoutPanel();
    }
}

void GameDebug::LayoutPanel() {
    float top = kSliderHeight + kButtonHeight;
    float width = m_shownScreen.x, height = std::max(0.0f, m_shownScreen.y - top);
    Place(m_panel.Get(), {0, top}, {width, height});
    SizeButton(m_clearButton.Get(), 0, 0);
    float column = width / 2;
    // The space under the Clear button is split evenly, list above and origin below, both in the
    // left half of the screen. The floor of 0 covers a screen too low for them.
    float viewHeight = std::max(0.0f, (height - kButtonHeight) / 2);

    ScrollRect* list = m_listView.Get();
    RectTransform* listContent = m_listContent.Get();
    if (list && listContent) {
        Place(list->gameObject(), {0, kButtonHeight}, {column, viewHeight});
        // Only messages that have no row yet get one; earlier rows are kept and just placed again
        // below.
        while (m_entries.size() < listMessage.size())
            AddEntry(m_entries.size());
        float y = 0;
        for (size_t i = 0; i < m_entries.size(); ++i) {
            GameObject* e = m_entries[i].Get();
            if (!e)
                continue;
            Text* t = e->GetComponentInChildren<Text>(true);
            float fontSize = float(size);
            float h = kButtonHeight;
            if (t) {
                t->fontSize = fontSize;
                // A row is at least as high as a button and grows with wrapped text: a text 52
                // high needs 62. The next row starts at the summed height.
                h = std::max(h, TextHeight(t->text, fontSize, column, true) + kTextPadding);
            }
            Place(e, {0, y}, {column, h});
            y += h;
        }
        // Reads the scroll offset back in Place's downward terms, so a new layout does not jump to
        // the top: an anchored y of 40 becomes -40, and Place stores 40 again.
        float contentTop = -listContent->anchoredPosition.y;
        Place(listContent->gameObject(), {0, contentTop}, {column, std::max(y, viewHeight)});
    }

    ScrollRect* describe = m_describeView.Get();
    RectTransform* describeContent = m_describeContent.Get();
    Text* text = m_describeText.Get();
    if (describe && describeContent && text) {
        Place(describe->gameObject(), {0, kButtonHeight + viewHeight}, {column, viewHeight});
        text->text = describeLog;
        text->fontSize = float(size);
        // At least the view's height, so a short text still fills the view. It is measured without
        // rich text because the origin is drawn that way.
        float h = std::max(viewHeight, TextHeight(describeLog, float(size), column, false) + kTextPadding);
        float contentTop = -describeContent->anchoredPosition.y;
        Place(describeContent->gameObject(), {0, contentTop}, {column, h});
        // Half the padding on the left and all of it off the width leave the same margin on both
        // sides, and match the width TextHeight wrapped at.
        Place(text->gameObject(), {kTextPadding / 2, 0}, {column - kTextPadding, h});
    }
}

} // namespace lw
