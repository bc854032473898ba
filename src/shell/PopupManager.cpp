/*
 * Keeps the popups in two forms, both filled in Awake: a map for lookup by name and a list that
 * remembers child order. Start walks the list to initialise the popups' trees, while FindPopup
 * reads the map on behalf of OpenPopup.
 */
#include "shell/PopupManager.h"

#include "platform/EventLog.h"
#include "platform/SceneInstance.h"
#include "shell/IPopup.h"

namespace lw {

PopupManager* PopupManager::Instance() {
    return SceneInstance<PopupManager>::Get();
}

void PopupManager::Awake() {
    SceneInstance<PopupManager>::Set(this);
    for (GameObject* child : gameObject()->children()) {
        if (child->IsDestroyed())
            continue;
        if (!m_dicPopups.emplace(child->name, ObjectHandle(child)).second) {
            LW_LOG_ERROR("two popups are named " + child->name + "; the first is kept");
            continue;
        }
        m_order.emplace_back(child);
    }
}

void PopupManager::Start() {
    // The list is used because the map would go through the popups in name order.
    for (const ObjectHandle& h : m_order)
        if (GameObject* popup = h.Get())
            PushNoticeTo(popup);
}

void PopupManager::OnDestroy() {
    SceneInstance<PopupManager>::Clear(this);
}

void PopupManager::PushNoticeTo(GameObject* target) {
    if (!target || target->IsDestroyed())
        return;
    // Goes by index and reads the size on each pass, so an InitPopup that adds a component or
    // child does not break the walk.
    for (size_t i = 0; i < target->components().size(); ++i) {
        Component* c = target->components()[i].get();
        if (!c->IsDestroyed())
            if (auto* p = dynamic_cast<IPopup*>(c))
                p->InitPopup();
    }
    for (size_t i = 0; i < target->children().size(); ++i)
        PushNoticeTo(target->children()[i]);
}

GameObject* PopupManager::FindPopup(std::string_view popupName) {
    PopupManager* m = Instance();
    if (!m) {
        LW_LOG_ERROR("no popup manager in this scene for " + std::string(popupName));
        return nullptr;
    }
    auto it = m->m_dicPopups.find(popupName);
    // A popup destroyed since Awake still has its entry, but the handle gives null, so it is
    // reported like an unregistered name.
    GameObject* popup = it == m->m_dicPopups.end() ? nullptr : it->second.Get();
    if (!popup)
        LW_LOG_ERROR("no popup is registered as " + std::string(popupName));
    return popup;
}

void PopupManager::Show(GameObject* popup) {
    popup->SetActive(true);
    if (EventLog::Enabled())
        EventLog::Record("popup_opened", {{"name", popup->name}});
}

} // namespace lw
