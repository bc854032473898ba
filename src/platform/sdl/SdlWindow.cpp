/*
 * Runs one SDL window: feeds its events to the game's input and shows the rasterized frames. All
 * functions share a single WindowState, and PumpEvents and Present do nothing until Open has
 * succeeded. PumpEvents turns mouse, touch, key and text events into input calls and reports a
 * quit request. Present copies the frame into a texture, shows it, waits for the target frame rate
 * and measures the time that frameSeconds returns. Close releases everything and also cleans up
 * after an Open that failed halfway.
 */
#include "platform/sdl/SdlWindow.h"

#include "platform/ui/UIInput.h"

#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

namespace lw {
namespace {

struct WindowState {
    SDL_Window* window = nullptr;
    SDL_Renderer* presenter = nullptr;
    SDL_Texture* frame = nullptr;
    int frameW = 0, frameH = 0;
    bool quit = false;
    // Touches by SDL finger id; the index is the game's pointer id.
    std::vector<SDL_FingerID> fingers;
    // Mouse motion is passed on once per pump (the last position), but
    // before any press or release so the order holds.
    bool motionPending = false;
    Vector2 motion{};
    // This and lastPresent are performance counter ticks; 0 means that no frame has been timed
    // yet.
    uint64_t nextFrame = 0;
    uint64_t lastPresent = 0;
    float frameSeconds = 1.f / 60.f;
    std::string keyName;
};

WindowState& W() {
    static WindowState s;
    return s;
}

// SDL counts y down from the top, the game up from the bottom: in a window 720 high, y 20 becomes
// 700.
Vector2 FromWindow(int x, int y) {
    return {float(x), float(Screen::height() - y)};
}

// Pointer id -1 stands for the mouse; fingers use ids from 0.
void FlushMotion(WindowState& s) {
    if (s.motionPending)
        Input::FeedPointerMove(-1, s.motion);
    s.motionPending = false;
}

// Only a press may add a finger; motion or release of an unknown one gives -1, which the caller
// ignores. Lifted fingers leave a marked slot instead of being erased, because erasing would shift
// the ids of those still down. If fingers 0 and 1 are down and 0 lifts, the next press gets 0
// while the other stays 1.
int FingerIndex(WindowState& s, SDL_FingerID id, bool add) {
    for (size_t i = 0; i < s.fingers.size(); ++i)
        if (s.fingers[i] == id)
            return int(i);
    if (!add)
        return -1;
    // The lowest free pointer id, so that ids stay small.
    for (size_t i = 0; i < s.fingers.size(); ++i)
        if (s.fingers[i] == SDL_FingerID(-1)) {
            s.fingers[i] = id;
            return int(i);
        }
    s.fingers.push_back(id);
    return int(s.fingers.size() - 1);
}

// The result refers to s.keyName and is overwritten by the next call.
const std::string& KeyName(WindowState& s, SDL_Keycode key) {
    s.keyName = SDL_GetKeyName(key);
    // The cast matters because tolower is undefined for negative values, which bytes of non-ASCII
    // key names can be where char is signed.
    for (char& c : s.keyName)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s.keyName;
}

void HandleEvent(WindowState& s, const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        s.quit = true;
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            Renderer::Resize(e.window.data1, e.window.data2);
        break;
    case SDL_MOUSEMOTION:
        // Skips mouse events that SDL makes from touches; the finger cases below handle those, and
        // a touch would otherwise count twice.
        if (e.motion.which == SDL_TOUCH_MOUSEID)
            break;
        s.motion = FromWindow(e.motion.x, e.motion.y);
        s.motionPending = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
            break;
        FlushMotion(s);
        if (e.type == SDL_MOUSEBUTTONDOWN)
            Input::FeedPointerDown(-1, FromWindow(e.button.x, e.button.y));
        else
            Input::FeedPointerUp(-1, FromWindow(e.button.x, e.button.y));
        break;
    case SDL_MOUSEWHEEL: {
        FlushMotion(s);
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        float delta = e.wheel.preciseY;
        // A flipped wheel reports its sign reversed, so it is negated to give both settings the
        // same meaning.
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
            delta = -delta;
        Input::FeedScroll(FromWindow(x, y), delta);
        break;
    }
    case SDL_TEXTINPUT:
        UIInput::FeedText(e.text.text);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Repeats of a held key are dropped, so holding it feeds a single press until the release.
        if (e.key.repeat)
            break;
        Input::FeedKey(KeyName(s, e.key.keysym.sym), e.type == SDL_KEYDOWN);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        int id = FingerIndex(s, e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        if (id < 0)
            break;
        // Finger positions are fractions of the window with y down: (0.25, 0.25) at 800 by 600
        // becomes (200, 450).
        Vector2 p{e.tfinger.x * float(Screen::width()), (1 - e.tfinger.y) * float(Screen::height())};
        if (e.type == SDL_FINGERDOWN) {
            Input::SetTouchSupported(true);
            Input::FeedPointerDown(id, p);
        } else if (e.type == SDL_FINGERMOTION) {
            Input::FeedPointerMove(id, p);
        } else {
            Input::FeedPointerUp(id, p);
            // The slot is freed only after the release was fed, so the id stays valid for that
            // call.
            s.fingers[size_t(id)] = SDL_FingerID(-1);
        }
        break;
    }
    default:
        break;
    }
}

} // namespace

bool SdlWindow::Open(const std::string& title, int width, int height) {
    WindowState& s = W();
    if (s.window)
        return true;
    // Touches and the mouse are told apart here, not synthesised from each other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        LW_LOG_ERROR(std::string("no window: SDL video did not start: ") + SDL_GetError());
        return false;
    }
    s.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE);
    if (!s.window) {
        LW_LOG_ERROR(std::string("no window: ") + SDL_GetError());
        Close();
        return false;
    }
    s.presenter = SDL_CreateRenderer(s.window, -1, 0);
    if (!s.presenter) {
        LW_LOG_ERROR(std::string("no window renderer: ") + SDL_GetError());
        Close();
        return false;
    }
    int w = width, h = height;
    // The system may grant another size than requested, so the renderer starts with the real one.
    SDL_GetWindowSize(s.window, &w, &h);
    if (!Renderer::Init(RenderMode::Windowed, w, h)) {
        Close();
        return false;
    }
    s.quit = false;
    s.nextFrame = 0;
    s.lastPresent = 0;
    s.frameSeconds = 1.f / 60.f;
    return true;
}

bool SdlWindow::isOpen() {
    return W().window != nullptr;
}

bool SdlWindow::PumpEvents() {
    WindowState& s = W();
    if (!s.window)
        return false;
    // Text arrives only while an input field has focus (this also shows the
    // on-screen keyboard where there is one).
    if (UIInput::wantsTextInput() != bool(SDL_IsTextInputActive())) {
        if (UIInput::wantsTextInput())
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e))
        HandleEvent(s, e);
    // Sends the movement left after the last button or wheel event; a run of motion events thus
    // becomes one move to the final position.
    FlushMotion(s);
    return !s.quit;
}

void SdlWindow::Present() {
    WindowState& s = W();
    if (!s.window)
        return;
    if (SDL_Surface* frame = Renderer::Rasterize()) {
        // A texture has a fixed size, so a resized frame needs a new one. If creation fails the
        // handle is null, and the next Present with a frame tries again.
        if (!s.frame || s.frameW != frame->w || s.frameH != frame->h) {
            if (s.frame)
                SDL_DestroyTexture(s.frame);
            s.frame = SDL_CreateTexture(s.presenter, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, frame->w,
                                        frame->h);
            s.frameW = frame->w;
            s.frameH = frame->h;
        }
        if (s.frame) {
            SDL_UpdateTexture(s.frame, nullptr, frame->pixels, frame->pitch);
            SDL_RenderClear(s.presenter);
            SDL_RenderCopy(s.presenter, s.frame, nullptr, nullptr);
            SDL_RenderPresent(s.presenter);
        }
    }

    // Pacing: sleep most of the wait, then yield to the deadline.
    const uint64_t freq = SDL_GetPerformanceFrequency();
    uint64_t now = SDL_GetPerformanceCounter();
    int fps = Time::targetFrameRate();
    if (fps > 0) {
        // At 1,000,000 ticks per second and 60 fps the period is 16,666 ticks. Deadlines normally
        // advance by exactly one period, so a slightly late frame is made up by a shorter wait
        // instead of pushing all later ones back.
        uint64_t period = freq / uint64_t(fps);
        if (s.nextFrame == 0 || now > s.nextFrame + period)
            s.nextFrame = now + period; // first frame, or far behind: start afresh
        else
            s.nextFrame += period;
        while ((now = SDL_GetPerformanceCounter()) < s.nextFrame) {
            // Sleeps one millisecond less than the time left, since SDL_Delay can overshoot: 5 ms
            // left sleeps 4, and below 2 ms it only yields.
            uint64_t ms = (s.nextFrame - now) * 1000 / freq;
            SDL_Delay(ms > 1 ? Uint32(ms - 1) : 0);
        }
    }
    // The interval includes the wait above. The cap keeps a long stall from reaching the game as
    // one huge step: 2 seconds is reported as 0.1.
    if (s.lastPresent != 0)
        s.frameSeconds = std::clamp(float(double(now - s.lastPresent) / double(freq)), 0.f, 0.1f);
    s.lastPresent = now;
}

float SdlWindow::frameSeconds() {
    return W().frameSeconds;
}

// The order matters: the texture belongs to the presenter and the presenter to the window, so each
// goes before its owner. Handles may be null when Open failed partway.
void SdlWindow::Close() {
    WindowState& s = W();
    if (s.frame)
        SDL_DestroyTexture(s.frame);
    if (s.presenter)
        SDL_DestroyRenderer(s.presenter);
    if (s.window)
        SDL_DestroyWindow(s.window);
    // Taken before the handle is cleared, because the renderer is shut down only if a window
    // existed.
    bool wasOpen = s.window != nullptr;
    s.frame = nullptr;
    s.presenter = nullptr;
    s.window = nullptr;
    s.fingers.clear();
    s.frameW = s.frameH = 0;
    // A renderer running in another mode is left alone.
    if (wasOpen && Renderer::mode() == RenderMode::Windowed)
        Renderer::Shutdown();
    // SDL counts subsystem starts, so this balances the SDL_InitSubSystem call in Open.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

} // namespace lw
