/*
 * Fills a profile board from one Profile and, when editable, passes a typed name on to be stored.
 * Setup writes the single fields first, then hides the rows of all three lists and takes them
 * again through TakeRow, so repeated calls reuse copies. The id shown is kept in m_id for CopyID,
 * and SetupNoData empties it.
 */
#include "meta/ProfileTable.h"

#include "data/GameDatas.h"
#include "data/HeroDatabase.h"
#include "data/ResourcesData.h"
#include "data/TextIcon.h"
#include "online/PlayerName.h"
#include "platform/GameObject.h"
#include "platform/render/RichText.h"
#include "platform/services/Clipboard.h"
#include "shell/GameNotice.h"

namespace lw {
namespace {

void ProfileTableText(const Handle<Text>& text, std::string value) {
    if (Text* t = text.Get())
        t->text = std::move(value);
}

void ProfileTableShow(const ObjectHandle& object, bool shown) {
    if (GameObject* o = object.Get())
        o->SetActive(shown);
}

} // namespace

void ProfileTable::Start() {
    InputField* field = playerNameText.Get();
    if (!field)
        return;
    field->readOnly = !editable;
    if (!editable)
        return;
    // The listener holds a handle, not a plain pointer, so an edit that ends after the table has
    // gone does nothing.
    Handle<ProfileTable> self(this);
    field->onEndEdit.AddListener([self](const std::string& typed) {
        if (ProfileTable* table = self.Get())
            table->OnNameEdited(typed);
    });
}

void ProfileTable::OnNameEdited(const std::string& typed) {
    PlayerName::Edit(typed);
    // The name is read back from GameDatas, so the field shows what was stored and not what was
    // typed.
    if (InputField* field = playerNameText.Get())
        field->SetTextWithoutNotify(GameDatas::playerName());
}

GameObject* ProfileTable::TakeRow(std::vector<ObjectHandle>& rows, const ObjectHandle& source, GameObject* parent) {
    GameObject* row = nullptr;
    // The object's own flag decides whether a row is free. activeInHierarchy would also be false
    // under a hidden board, and one row would then be handed out for several entries.
    for (const ObjectHandle& h : rows)
        if (GameObject* o = h.Get(); o && !o->activeSelf()) {
            row = o;
            break;
        }
    if (!row) {
        GameObject* src = source.Get();
        // With no free row and no source there is nothing to show; callers skip the entry on null.
        if (!src)
            return nullptr;
        row = Templates::Copy(*src, parent);
        if (!row)
            return nullptr;
        rows.push_back(ObjectHandle(row));
    }
    // Needed for reused rows too: normal and legendary heroes share one pool, so a free row may
    // still hang under the other parent.
    row->SetParent(parent, false);
    row->SetActive(true);
    return row;
}

void ProfileTable::Setup(const Profile& profile) {
    m_id = profile.id;
    ProfileTableShow(content, true);
    ProfileTableShow(noData, false);
    const int need = GameDatas::ExpPlayerForLevel(profile.playerLevel);
    if (ProfileAvatar* a = avatar.Get())
        a->SetNational(profile.national);
    if (InputField* field = playerNameText.Get())
        field->SetTextWithoutNotify(profile.playerName);
    ProfileTableText(playerLevelText, "VIP " + std::to_string(profile.playerLevel));
    ProfileTableText(playerExpText, std::to_string(profile.expCurrent) + "/" + std::to_string(need));
    ProfileTableText(stageUnlockedText,
                     std::to_string(profile.stageUnlocked) + "/" + std::to_string(ResourcesData::GetCountStage()));
    ProfileTableText(starsNormalText, TextIcon::star + " " + std::to_string(profile.starsNormal));
    ProfileTableText(starsHellText, TextIcon::star + " " + std::to_string(profile.starsHell));
    ProfileTableText(starsNightmareText, TextIcon::star + " " + std::to_string(profile.starsNightmare));
    ProfileTableText(idText, RichText::Escape(profile.id));
    // A level that needs no points shows a full bar, which also avoids a division by zero. 150 of
    // 200 points gives 0.75, and points above the need stay at 1.
    if (Slider* s = levelProcess.Get())
        s->SetValueWithoutNotify(need > 0 ? std::min(1.f, float(profile.expCurrent) / float(need)) : 1.f);

    // Must come before the first TakeRow, which treats an active row as in use. Otherwise a second
    // Setup would add new copies beside the rows of the previous profile.
    for (auto* rows : {&m_heroObjs, &m_petObjs, &m_towerObjs})
        for (const ObjectHandle& h : *rows)
            ProfileTableShow(h, false);
    for (const HeroProfile& hero : profile.heroesProfile) {
        const HeroDatabase* definition = ResourcesData::GetHeroDatabase(hero.heroID);
        // A hero without a definition goes under the normal parent.
        GameObject* parent = definition && definition->legendary ? heroLegendaryItemParent.Get() : heroItemParent.Get();
        if (GameObject* row = TakeRow(m_heroObjs, heroItemSource, parent))
            if (HeroProfileItem* item = row->GetComponent<HeroProfileItem>())
                item->Setup(hero);
    }
    for (const PetProfile& pet : profile.pets)
        if (GameObject* row = TakeRow(m_petObjs, petItemSource, petItemParent.Get()))
            if (PetProfileItem* item = row->GetComponent<PetProfileItem>())
                item->Setup(pet);
    for (const TowerProfile& tower : profile.towers)
        if (GameObject* row = TakeRow(m_towerObjs, towerItemSource, towerItemParent.Get()))
            if (TowerProfileItem* item = row->GetComponent<TowerProfileItem>())
                item->Setup(tower);
}

void ProfileTable::SetupNoData() {
    m_id.clear();
    ProfileTableShow(content, false);
    ProfileTableShow(noData, true);
}

void ProfileTable::CopyID() {
    // Empty before the first Setup and after SetupNoData; the clipboard then keeps its content and
    // no notice appears.
    if (m_id.empty())
        return;
    Clipboard().SetText(m_id);
    GameNotice::PushNotice("Id coppied to clipboard!");
}

} // namespace lw
