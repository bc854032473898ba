#pragma once
// A profile shown on both profile boards: avatar, name, VIP level and
// points, stage "{0}/{1}", stars per difficulty, id, and one row per hero
// (legendary heroes under their own parent), pet and tower.
//
// - Setup(profile) fills everything; rows are reused (inactive ones first)
//   and copied from the row sources as needed. Remote strings are drawn as
//   they are: the id through the text's escape, the name in a field that
//   shows rich text as typed.
// - SetupNoData shows the "no data" marker and hides the rest (a player
//   without a stored profile).
// - With `editable`, the end of editing of the name field stores the typed
//   name (PlayerName::Edit: an empty edit keeps the old name, and the field
//   shows the stored name again). Without it the field is read-only.
// - CopyID puts the shown id on the device clipboard and says so.

#include "meta/ProfileItems.h"
#include "online/Profile.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/ProfileAvatar.h"

#include <string>
#include <vector>

namespace lw {

class ProfileTable final : public Component {
public:
    Handle<ProfileAvatar> avatar;
    Handle<InputField> playerNameText;
    Handle<Text> playerLevelText;
    Handle<Text> playerExpText;
    Handle<Text> stageUnlockedText;
    Handle<Text> starsNormalText;
    Handle<Text> starsHellText;
    Handle<Text> starsNightmareText;
    Handle<Text> idText;
    Handle<Slider> levelProcess;
    ObjectHandle heroItemSource;
    ObjectHandle petItemSource;
    ObjectHandle towerItemSource;
    ObjectHandle heroItemParent;
    ObjectHandle heroLegendaryItemParent;
    ObjectHandle petItemParent;
    ObjectHandle towerItemParent;
    ObjectHandle content;
    ObjectHandle noData;
    bool editable = false;

    // The shown player's id.
    const std::string& id() const { return m_id; }

    void Setup(const Profile& profile);
    void SetupNoData();
    void CopyID();

    void Start() override;

    static void Reflect(Fields<ProfileTable>& f) {
        f.Field("avatar", &ProfileTable::avatar)
            .Field("playerNameText", &ProfileTable::playerNameText)
            .Field("playerLevelText", &ProfileTable::playerLevelText)
            .Field("playerExpText", &ProfileTable::playerExpText)
            .Field("stageUnlockedText", &ProfileTable::stageUnlockedText)
            .Field("starsNormalText", &ProfileTable::starsNormalText)
            .Field("starsHellText", &ProfileTable::starsHellText)
            .Field("starsNightmareText", &ProfileTable::starsNightmareText)
            .Field("idText", &ProfileTable::idText)
            .Field("levelProcess", &ProfileTable::levelProcess)
            .Field("heroItemSource", &ProfileTable::heroItemSource)
            .Field("petItemSource", &ProfileTable::petItemSource)
            .Field("towerItemSource", &ProfileTable::towerItemSource)
            .Field("heroItemParent", &ProfileTable::heroItemParent)
            .Field("heroLegendaryItemParent", &ProfileTable::heroLegendaryItemParent)
            .Field("petItemParent", &ProfileTable::petItemParent)
            .Field("towerItemParent", &ProfileTable::towerItemParent)
            .Field("content", &ProfileTable::content)
            .Field("noData", &ProfileTable::noData)
            .Field("editable", &ProfileTable::editable);
    }

private:
    void OnNameEdited(const std::string& typed);
    // A free row of `rows` (an inactive one, else a new copy of `source`)
    // put under `parent` and shown.
    static GameObject* TakeRow(std::vector<ObjectHandle>& rows, const ObjectHandle& source, GameObject* parent);

    std::string m_id;
    std::vector<ObjectHandle> m_heroObjs;
    std::vector<ObjectHandle> m_petObjs;
    std::vector<ObjectHandle> m_towerObjs;
};

} // namespace lw
