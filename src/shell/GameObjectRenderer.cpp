#include "shell/GameObjectRenderer.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace lw {

void GameObjectRenderer::SetPrefabs(GameObject* source) {
    prefabsOld = ObjectHandle(source);
    if (GameObject* shown = gameObjectRenderer.Get())
        Destroy(shown);
    gameObjectRenderer.Reset();
    if (!source)
        return;
    GameObject* copy = Instantiate(source, gameObject());
    if (!copy)
        return;
    copy->transform().localPosition = {0, 0, 0};
    copy->transform().localScale = Vector3::One();
    copy->SetLayer(gameObject()->layer());
    gameObjectRenderer = ObjectHandle(copy);
}

} // namespace lw
