/*
 * Implements what each gift credits and which texts describe it. The currency, point and item
 * kinds read a stored amount and write it back raised by the count, while hero and pet gifts look
 * up a definition by id and unlock it. ItemGift, HeroGift and PetGift also read their id from
 * content and add it to their merge key.
 */
#include "data/GiftKinds.h"

#include "data/ContentTexts.h"
#include "data/GameDatas.h"
#include "data/HeroDatabase.h"
#include "data/IMetaServices.h"
#include "data/IShellServices.h"
#include "data/PetDatabase.h"
#include "data/ResourcesData.h"
#include "platform/Log.h"

namespace lw {

// Adds to the balance at the time of the call: 100 gems and a count of 5 write 105. The gift keeps
// no record of being used, so a second call credits it again.
void GemGift::Use() const {
    GameDatas::SetGem(GameDatas::Gem() + count);
}
std::string GemGift::GetDescribe() const {
    return ContentTexts::Get("describe_gift_gem");
}
std::string GemGift::GetName() const {
    return ContentTexts::Get("gem");
}

void CrystalGift::Use() const {
    GameDatas::SetCrystal(GameDatas::Crystal() + count);
}
std::string CrystalGift::GetDescribe() const {
    return ContentTexts::Get("describe_gift_crystal");
}
std::string CrystalGift::GetName() const {
    return ContentTexts::Get("crystal");
}

void BadgesGift::Use() const {
    GameDatas::SetBadges(GameDatas::Badges() + count);
}
std::string BadgesGift::GetDescribe() const {
    return ContentTexts::Get("describe_gift_badges");
}
std::string BadgesGift::GetName() const {
    return ContentTexts::Get("badges");
}

void BattlePassPointGift::Use() const {
    GameDatas::SetBattlePassPoint(GameDatas::battlePassPoint() + count);
}
std::string BattlePassPointGift::GetDescribe() const {
    return ContentTexts::Get("describe_gift_battlePassPoint");
}
std::string BattlePassPointGift::GetName() const {
    return ContentTexts::Get("premiumPassPoint");
}

// The VIP points are stored as the player's current experience, hence the different name of the
// setter.
void VipPointGift::Use() const {
    GameDatas::SetPlayerExpCurrent(GameDatas::playerExpCurrent() + count);
}
std::string VipPointGift::GetDescribe() const {
    return ContentTexts::Get("describe_gift_vipPoint");
}
std::string VipPointGift::GetName() const {
    return ContentTexts::Get("vipPoint");
}

void ItemGift::Use() const {
    GameDatas::SetItemQuantity(itemID, GameDatas::GetItemQuantity(itemID) + count);
}
// Joined without a separator, so gifts of one asset name but different items keep separate keys.
std::string ItemGift::GetGiftType() const {
    return name + std::string(EnumName(itemID));
}
std::string ItemGift::GetDescribe() const {
    return ContentTexts::Get("describe_gift_item");
}
std::string ItemGift::GetName() const {
    return ContentTexts::Get("item");
}
// When the member is absent, itemID keeps its initial hellfire. There is no none check here,
// unlike in the hero and pet kinds.
void ItemGift::ReadKind(ContentReader& r) {
    if (r.Require("itemID"))
        r.ReadEnum("itemID", itemID);
}

// Ignores the count, so one call unlocks one hero whatever the amount says.
void HeroGift::Use() const {
    const HeroDatabase* hero = ResourcesData::GetHeroDatabase(heroID);
    if (!hero) {
        LW_LOG_ERROR("hero gift of " + std::string(EnumName(heroID)) + ": the hero has no definition");
        return;
    }
    // The unlock comes before the board and does not depend on it.
    hero->Unlock();
    // The board is filled only once it has opened, since the setup call needs it on screen.
    if (ShellServices().OpenAndReturnBoard(kBoardIntroduceHero))
        MetaServices().SetupBoardIntroduceHero(heroID);
}
void HeroGift::Ping() const {
    const HeroDatabase* hero = ResourcesData::GetHeroDatabase(heroID);
    // An undefined hero or an empty voice list makes this silent, with no log; the emptiness test
    // also guards the index 0 below.
    if (hero && !hero->voices.empty())
        ShellServices().PlaySoundStatic(hero->voices[0]);
}
std::string HeroGift::GetGiftType() const {
    return name + std::string(EnumName(heroID));
}
std::string HeroGift::GetDescribe() const {
    const HeroDatabase* hero = ResourcesData::GetHeroDatabase(heroID);
    // A missing definition gives an empty text, so callers must cope with a blank label.
    if (!LW_CHECK(hero))
        return {};
    return hero->heroDescribe();
}
std::string HeroGift::GetName() const {
    const HeroDatabase* hero = ResourcesData::GetHeroDatabase(heroID);
    if (!LW_CHECK(hero))
        return {};
    return hero->heroName();
}
void HeroGift::ReadKind(ContentReader& r) {
    if (r.Require("heroID"))
        r.ReadEnum("heroID", heroID);
    // Tests the field rather than the read, so an absent heroID, which leaves the initial none, is
    // faulted here as well as an explicit none. The fault does not drop the gift: Gift::Read still
    // returns it.
    if (heroID == HeroID::none)
        r.Fault("heroID", "must name a hero, not none");
}

// As with heroes, a missing definition is logged and nothing is credited, and the count plays no
// part.
void PetGift::Use() const {
    const PetDatabase* pet = ResourcesData::GetPetDatabase(petID);
    if (!pet) {
        LW_LOG_ERROR("pet gift of " + std::string(EnumName(petID)) + ": the pet has no definition");
        return;
    }
    pet->Unlock();
}
std::string PetGift::GetGiftType() const {
    return name + std::string(EnumName(petID));
}
std::string PetGift::GetDescribe() const {
    const PetDatabase* pet = ResourcesData::GetPetDatabase(petID);
    if (!LW_CHECK(pet))
        return {};
    return pet->petDescribe();
}
std::string PetGift::GetName() const {
    const PetDatabase* pet = ResourcesData::GetPetDatabase(petID);
    if (!LW_CHECK(pet))
        return {};
    return pet->petName();
}
void PetGift::ReadKind(ContentReader& r) {
    if (r.Require("petID"))
        r.ReadEnum("petID", petID);
    // An absent petID also ends here, because the field starts as none.
    if (petID == PetID::none)
        r.Fault("petID", "must name a pet, not none");
}

} // namespace lw
