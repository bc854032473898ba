#include "app/StubScenes.h"

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"

namespace lw {

void RegisterStubScenes() {
    SceneManager::RegisterScene("GameStart", [] {
        GameObject* cam = CreateObject("Main Camera");
        cam->AddComponent<Camera>()->id = "main";
        GameObject* ui = CreateObject("UI Camera");
        ui->AddComponent<Camera>()->id = "ui";
    });
}

} // namespace lw
