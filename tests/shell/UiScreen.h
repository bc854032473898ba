#pragma once
// The screen the UI tests look at: 1280 x 720 with the "ui" camera at 100
// canvas units a world unit, so that canvas units read as pixels.

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/ui/Canvas.h"

namespace lw {

inline void MakeUiScreen() {
    Screen::SetSize(1280, 720);
    auto* cam = CreateObject("UICamera")->AddComponent<Camera>();
    cam->id = "ui";
    cam->orthographicSize = 3.6f;
}

// A root canvas of that name on that screen.
inline GameObject* MakeUiCanvas(const char* name = "Canvas") {
    GameObject* canvas = CreateObject(name);
    canvas->AddComponent<Canvas>();
    return canvas;
}

} // namespace lw
