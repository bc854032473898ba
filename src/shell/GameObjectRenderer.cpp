/*
 * Both setters drop the shown copy, make a new one under the holder and hand it to Show, which
 * places it and keeps its handle for the next change.
 */
#include "shell/GameObjectRenderer.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"

namespace lw {

void GameObjectRenderer::SetPrefabs(GameObject* source) {
    prefabsOld = ObjectHandle(source);
    if (GameObject* shown = gameObjectRenderer.Get())
        Destroy(shown);
    // Emptied at once, so nothing stale is kept if no new copy follows.
    gameObjectRenderer.Reset();
    if (source)
        Show(Instantiate(source, gameObject()));
}

void GameObjectRenderer::SetTemplate(std::string_view templateName) {
    // A template made by name has no source object, so prefabs() gives null.
    prefabsOld.Reset();
    if (GameObject* shown = gameObjectRenderer.Get())
        Destroy(shown);
    gameObjectRenderer.Reset();
    if (!templateName.empty())
        Show(Templates::Instantiate(templateName, gameObject()));
}

void GameObjectRenderer::Show(GameObject* copy) {
    if (!copy)
        return;
    copy->transform().SetLocalPosition({0, 0, 0});
    copy->transform().SetLocalScale(Vector3::One());
    copy->SetLayer(gameObject()->layer());
    gameObjectRenderer = ObjectHandle(copy);
}

} // namespace lw
