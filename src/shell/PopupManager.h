#pragma once
// The scene's popups by name: small windows over a screen that are shown
// and hidden one by one (they do not stack like boards).
//
// Contract
// - Every direct child of the manager's object is a popup, registered by
//   object name when the manager wakes, whether or not it carries a popup
//   component. A name that occurs twice is logged and the first keeps it.
// - When the manager starts, every registered popup's tree gets its
//   InitPopup calls (PushNoticeTo), in child order.
// - OpenPopup<T>(name) shows the popup and returns its component T. It
//   neither hides other popups nor calls InitPopup. Without a manager, for
//   an unregistered name or a popup without a T it logs, shows nothing and
//   returns null.
// - Instance is the scene's manager from its Awake until it is destroyed.
// Frame loop only.

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Log.h"

#include <map>
#include <string>
#include <string_view>

namespace lw {

class PopupManager final : public Component {
public:
    static PopupManager* Instance();

    template <class T> static T* OpenPopup(std::string_view popupName) {
        GameObject* popup = FindPopup(popupName);
        if (!popup)
            return nullptr;
        T* component = popup->GetComponent<T>();
        if (!component) {
            LW_LOG_ERROR("the popup " + std::string(popupName) + " has no component of the kind asked for");
            return nullptr;
        }
        Show(popup);
        return component;
    }

    // Calls InitPopup on every IPopup of `target` and then of its
    // descendants, depth first in child order.
    static void PushNoticeTo(GameObject* target);

    // The registered popup object, or null (logged).
    static GameObject* FindPopup(std::string_view popupName);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void Show(GameObject* popup);

    std::map<std::string, ObjectHandle, std::less<>> m_dicPopups;
    std::vector<ObjectHandle> m_order;
};

} // namespace lw
