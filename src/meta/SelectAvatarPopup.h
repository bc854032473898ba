#pragma once
// The avatar picker ("SelectAvatarPopup"): one item per avatar code, none
// first, then default_32 down to default_1 (the codes' order as unsigned
// numbers), made once when it starts. Tapping an item makes its code the
// player's (GameDatas::SetNational); every item and every avatar that
// follows NationalChanged updates through the event.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/IPopup.h"
#include "shell/ProfileAvatar.h"

#include <any>

namespace lw {

class SelectAvatarItem final : public Component {
public:
    ObjectHandle selectedObj;
    Handle<ProfileAvatar> profileAvatar;

    int countryCode() const { return m_code; }
    void SetNational(int countryCode);
    void Select();

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<SelectAvatarItem>& f) { f.Field("selectedObj", &SelectAvatarItem::selectedObj); }

private:
    void ShowSelected();

    int m_code = 0;
};

class SelectAvatarPopup final : public Component, public IPopup {
public:
    static constexpr const char* kName = "SelectAvatarPopup";

    ObjectHandle itemSource;
    ObjectHandle itemParent;

    void Setup();
    void Close();

    void InitPopup() override {}
    void Start() override;

    static void Reflect(Fields<SelectAvatarPopup>& f) {
        f.Field("itemSource", &SelectAvatarPopup::itemSource).Field("itemParent", &SelectAvatarPopup::itemParent);
    }

private:
    bool m_made = false;
};

// Keeps the avatar of its object on the player's code (NationalChanged).
class MineAvatarCatcher final : public Component {
public:
    void Start() override;

private:
    void OnNationalChanged(const std::any& argument);
};

} // namespace lw
