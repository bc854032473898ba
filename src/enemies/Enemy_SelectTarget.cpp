#include "enemies/Enemy_SelectTarget.h"

#include "battle/core/TargetManager.h"
#include "platform/GameObject.h"

namespace lw {

void Enemy_SelectTarget::Select(bool value) {
    if (GameObject* mark = selectObj.Get())
        mark->SetActive(value);
}

void Enemy_SelectTarget::OnDestroyObject() {
    if (TargetManager::target() == gameObject())
        TargetManager::Select(nullptr);
}

void Enemy_SelectTarget::OnPointerClick(PointerEventData&) {
    TargetManager::Select(gameObject());
}

} // namespace lw
