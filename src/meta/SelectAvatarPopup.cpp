/*
 * Builds the avatar picker and keeps its markers and the player's own avatar in step with the
 * chosen code. A tap only writes the code through GameDatas; the items and the catcher do not call
 * each other but listen for NationalChanged and read the current code back from GameDatas.
 */
#include "meta/SelectAvatarPopup.h"

#include "data/CountryCode.h"
#include "data/EventDispatcher.h"
#include "data/EventID.h"
#include "data/GameDatas.h"
#include "platform/GameObject.h"

namespace lw {

void SelectAvatarItem::Awake() {
    // A handle that is already set is kept; otherwise the avatar on the same object is used.
    if (!profileAvatar)
        profileAvatar = Handle<ProfileAvatar>(gameObject()->GetComponent<ProfileAvatar>());
}

void SelectAvatarItem::Start() {
    Handle<SelectAvatarItem> self(this);
    EventDispatcher::AddEvent(
        EventID::NationalChanged,
        [self](const std::any&) {
            if (SelectAvatarItem* item = self.Get())
                item->ShowSelected();
        },
        this);
    // The event reports only later changes, so the marker is set once here for the current code.
    ShowSelected();
}

void SelectAvatarItem::SetNational(int countryCode) {
    m_code = countryCode;
    if (ProfileAvatar* avatar = profileAvatar.Get())
        avatar->SetNational(countryCode);
    ShowSelected();
}

void SelectAvatarItem::ShowSelected() {
    if (GameObject* marker = selectedObj.Get())
        marker->SetActive(m_code == GameDatas::national());
}

void SelectAvatarItem::Select() {
    GameDatas::SetNational(m_code);
}

void SelectAvatarPopup::Start() {
    Setup();
}

void SelectAvatarPopup::Setup() {
    GameObject* source = itemSource.Get();
    GameObject* parent = itemParent.Get();
    // m_made is set only once both handles resolve, so a call that comes too early can be
    // repeated, while a second successful call adds no duplicate items.
    if (m_made || !source || !parent)
        return;
    m_made = true;
    source->SetActive(false);
    std::vector<int> codes = {int(CountryCode::none)};
    // Counting i down gives -32, -31 and so on to -1 when kDefaults is 32. As unsigned 32-bit
    // numbers these rise from 4294967264 to 4294967295.
    for (int i = CountryCodes::kDefaults; i >= 1; --i)
        codes.push_back(-i);
    for (int code : codes) {
        GameObject* copy = Templates::Copy(*source, parent);
        if (!copy)
            continue;
        copy->name = "Avatar" + std::to_string(code);
        // The source was switched off before copying, so each copy is switched on explicitly.
        copy->SetActive(true);
        if (SelectAvatarItem* item = copy->GetComponent<SelectAvatarItem>())
            item->SetNational(code);
    }
}

void SelectAvatarPopup::Close() {
    gameObject()->SetActive(false);
}

void MineAvatarCatcher::Start() {
    Handle<MineAvatarCatcher> self(this);
    EventDispatcher::AddEvent(
        EventID::NationalChanged,
        [self](const std::any& argument) {
            if (MineAvatarCatcher* c = self.Get())
                c->OnNationalChanged(argument);
        },
        this);
}

void MineAvatarCatcher::OnNationalChanged(const std::any&) {
    // The code comes from GameDatas, so the event's argument is not needed.
    if (ProfileAvatar* avatar = gameObject()->GetComponent<ProfileAvatar>())
        avatar->SetNational(GameDatas::national());
}

} // namespace lw
