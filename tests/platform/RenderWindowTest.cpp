// The window backend on SDL's dummy video driver: no display is needed, and
// the events a player would make are pushed into SDL's queue.
#include "platform/Input.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/render/Renderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/testing/TestDriver.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace lw {
namespace {

class RenderWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_oldW = Screen::width();
        m_oldH = Screen::height();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        Time::SetTargetFrameRate(0);
        ASSERT_TRUE(SdlWindow::Open("test", 640, 360));
    }
    void TearDown() override {
        SdlWindow::Close();
        unsetenv("SDL_VIDEODRIVER");
        Screen::SetSize(m_oldW, m_oldH);
    }
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Push(e);
    }
    // Pumps the window and steps one frame, as the app's loop does.
    bool Frame() {
        bool open = SdlWindow::PumpEvents();
        driver.Step();
        SdlWindow::Present();
        return open;
    }

    TestDriver driver;
    int m_oldW = 0, m_oldH = 0;
};

TEST_F(RenderWindowTest, MouseTouchKeysAndResizeReachTheGame) {
    EXPECT_EQ(Renderer::mode(), RenderMode::Windowed);
    EXPECT_EQ(Screen::width(), 640);

    // The mouse is pointer -1 and y counts from the bottom.
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
    ASSERT_TRUE(Frame());
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(100, 310));
    Mouse(SDL_MOUSEBUTTONUP, 100, 50);
    ASSERT_TRUE(Frame());
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    // Touches count from 0 in the order they went down; a freed id is reused.
    Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f);
    Finger(SDL_FINGERDOWN, 99, 0.25f, 0.5f);
    ASSERT_TRUE(Frame());
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(320, 270));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    Finger(SDL_FINGERUP, 77, 0.5f, 0.25f);
    ASSERT_TRUE(Frame());
    Finger(SDL_FINGERDOWN, 55, 0.1f, 0.1f);
    ASSERT_TRUE(Frame());
    bool reused = false;
    for (const Touch& t : Input::touches())
        reused |= t.fingerId == 0 && t.phase == TouchPhase::Began;
    EXPECT_TRUE(reused);

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    Push(key);
    ASSERT_TRUE(Frame());
    EXPECT_TRUE(Input::GetKeyDown("escape"));

    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resize.window.data1 = 800;
    resize.window.data2 = 450;
    Push(resize);
    ASSERT_TRUE(Frame());
    EXPECT_EQ(Screen::width(), 800);
    ASSERT_NE(Renderer::Rasterize(), nullptr);
    EXPECT_EQ(Renderer::Rasterize()->w, 800);
    EXPECT_GT(Renderer::rasterizedFrames(), 0) << "a window draws every frame";

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    EXPECT_FALSE(Frame());
}

} // namespace
} // namespace lw
