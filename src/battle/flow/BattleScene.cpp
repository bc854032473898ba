/*
 * Registers a builder for the battle scene that assembles cameras, battle root and shell parts.
 * Build creates a camera just where none with that id exists, so shell cameras placed before it
 * are kept. SetUpCameras then ties the map camera to the rig, and can run again without adding its
 * components twice.
 */
#include "battle/flow/BattleScene.h"

#include "battle/camera/CameraFit.h"
#include "battle/camera/CameraManager.h"
#include "platform/Assets.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/Templates.h"
#include "shell/camera/Camera_Movement.h"

#include <string>

namespace lw {
namespace {

// The map camera goes under the battle camera's rig, which pans, zooms and
// shakes it; both cameras are registered by id for the controls.
void SetUpCameras() {
    for (const char* id : {"main", "ui"})
        if (Camera* cam = Camera::Find(id))
            if (!cam->gameObject()->GetComponent<CameraManager>())
                cam->gameObject()->AddComponent<CameraManager>()->id = id;
    Camera* map = Camera::Find("main");
    Camera_Movement* rig = Camera_Movement::Instance();
    // A map camera already under the rig is left alone, so its local position is not reset.
    if (!map || !rig || map->gameObject()->IsChildOf(rig->gameObject()))
        return;
    if (!map->gameObject()->GetComponent<CameraFit>())
        map->gameObject()->AddComponent<CameraFit>();
    map->gameObject()->SetParent(rig->gameObject(), false);
    map->transform().SetLocalPosition({0, 0, 0});
}

// An absent template is passed over silently; one that exists but fails to build is logged, and
// the scene goes on without it.
void ShellPart(const char* name) {
    const std::string part = std::string("shell/") + name;
    if (!Assets::Exists("templates/" + part))
        return;
    if (!Templates::Instantiate(part))
        LW_LOG_ERROR("the scene part " + part + " could not be built");
}

} // namespace

GameObject* BattleScene::Build() {
    if (!Camera::Find("main")) {
        Camera* cam = CreateObject("Main Camera")->AddComponent<Camera>();
        cam->id = "main";
        cam->orthographicSize = 9;
    }
    if (!Camera::Find("ui")) {
        Camera* cam = CreateObject("UI Camera")->AddComponent<Camera>();
        cam->id = "ui";
        cam->orthographicSize = 3.6f;
        cam->depth = 1;
    }
    GameObject* root = Templates::Instantiate(kTemplate);
    if (!root)
        LW_LOG_ERROR(std::string("the battle root ") + kTemplate + " could not be built");
    // Runs after the root is built, so a rig that comes with the root is found; it runs even when
    // the root failed.
    SetUpCameras();
    return root;
}

void BattleScene::Register() {
    SceneManager::RegisterScene(kSceneName, [] {
        ShellPart("Cameras");
        Build();
        ShellPart("Popups");
        ShellPart("LoadingOverlay");
    });
}

} // namespace lw
