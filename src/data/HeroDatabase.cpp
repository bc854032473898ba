/*
 * Builds hero definitions from content and answers questions about a hero by combining the
 * authored values with the stored player data. Read picks the kit through Make, fills the shared
 * members and lets the kit read its own. Most progress reads pass through IsLent and unlocked, so
 * level, experience, stats and prices follow from those two. Changes go to GameDatas first and are
 * then announced through EventDispatcher where an event exists. Equipment is edited as a copy of
 * the whole collection, which has to be stored back to take effect.
 */
#include "data/HeroDatabase.h"

#include "data/AndorDatabase.h"
#include "data/ArineDatabase.h"
#include "data/BloonDatabase.h"
#include "data/ContentTexts.h"
#include "data/CowboyDatabase.h"
#include "data/DataFactory.h"
#include "data/DateTime.h"
#include "data/DylanDatabase.h"
#include "data/EquipmentDatabase.h"
#include "data/EventDispatcher.h"
#include "data/FariosArcherDatabase.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "data/IOnlineServices.h"
#include "data/IShellServices.h"
#include "data/KamuiDatabase.h"
#include "data/ResourcesData.h"
#include "data/SourceLinks.h"
#include "data/SpidermanDatabase.h"
#include "data/StickmenDatabase.h"
#include "data/VipBenefit.h"
#include "data/WukongDatabase.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>

namespace lw {
namespace {

// The skin getters return references, so their empty answer needs a string that outlives the call.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}

} // namespace

// A new hero needs a case here, or Read rejects its definition. The result has its heroID but no
// stats record yet.
std::unique_ptr<HeroDatabase> HeroDatabase::Make(HeroID heroID) {
    std::unique_ptr<HeroDatabase> d;
    switch (heroID) {
    case HeroID::andor:
        d = std::make_unique<AndorDatabase>();
        break;
    case HeroID::fariosArcher:
        d = std::make_unique<FariosArcherDatabase>();
        break;
    case HeroID::arine:
        d = std::make_unique<ArineDatabase>();
        break;
    case HeroID::dylan:
        d = std::make_unique<DylanDatabase>();
        break;
    case HeroID::cowboy:
        d = std::make_unique<CowboyDatabase>();
        break;
    case HeroID::spiderman:
        d = std::make_unique<SpidermanDatabase>();
        break;
    case HeroID::kamui:
        d = std::make_unique<KamuiDatabase>();
        break;
    case HeroID::wukong:
        d = std::make_unique<WukongDatabase>();
        break;
    case HeroID::stickmen:
        d = std::make_unique<StickmenDatabase>();
        break;
    case HeroID::bloon:
        d = std::make_unique<BloonDatabase>();
        break;
    case HeroID::none:
        break;
    }
    if (d)
        d->heroID = heroID;
    return d;
}

// Only a non-object or a missing, unreadable or none heroID gives null. Faults in later members do
// not discard the definition, so a hero can come back without data.
std::unique_ptr<HeroDatabase> HeroDatabase::Read(ContentReader& r) {
    if (!r.IsObject())
        return nullptr;
    HeroID id = HeroID::none;
    if (!r.Require("heroID") || !r.ReadEnum("heroID", id))
        return nullptr;
    std::unique_ptr<HeroDatabase> d = Make(id);
    if (!d) {
        r.Fault("heroID", "must name a hero, not none");
        return nullptr;
    }
    d->ReadBase(r);
    r.ReadText("heroName", d->m_heroName);
    r.ReadText("heroDescribe", d->m_heroDescribe);
    r.ReadNames("sources", d->sources);
    r.ReadNames("avatars", d->avatars);
    r.ReadNames("largeImages", d->largeImages);
    r.ReadNames("iconIntrinsics", d->iconIntrinsics);
    r.ReadName("iconBasic", d->iconBasic);
    r.ReadName("iconMainSkill", d->iconMainSkill);
    r.ReadName("largePreview", d->largePreview);
    // The expected record kind comes from the kit's virtual dataKind, which is why the kit has to
    // be created before this point.
    d->data = DataFactory::ReadRecord(r, "data", d->dataKind());
    r.Read("levelToUnlockIntrinsic", d->levelToUnlockIntrinsic, 0, kLevelMax);
    r.ReadTexts("voices", d->voices);
    r.Read("dayFree", d->dayFree, -1, 10'000);
    r.Read("maxSkill", d->maxSkill, 1, 100);
    r.Read("order", d->order, -1'000'000, 1'000'000);
    r.Read("unlockAwake", d->unlockAwake);
    r.Read("stageOpen", d->stageOpen, 0, 10'000);
    r.Read("priceUnlock", d->priceUnlock, 0, kContentMaxAmount);
    r.Read("priceUnlockSale", d->priceUnlockSale, 0, kContentMaxAmount);
    r.Read("priceUnlockSkins", d->priceUnlockSkins, 0, kContentMaxAmount);
    r.Read("legendary", d->legendary);
    d->ReadKit(r);
    // Comes after ReadKit, so that the kit's own members have been read by then.
    r.ReportUnknownMembers();
    return d;
}

std::string HeroDatabase::heroName() const {
    return ContentTexts::Get(m_heroName);
}

std::string HeroDatabase::heroDescribe() const {
    return ContentTexts::Get(m_heroDescribe);
}

void HeroDatabase::SetTextKeys(std::string nameKey, std::string describeKey) {
    m_heroName = std::move(nameKey);
    m_heroDescribe = std::move(describeKey);
}

// Skins.

int HeroDatabase::skinIndex() const {
    // The stored value is checked on each read because SetSkinIndex stores whatever it is given.
    // With 3 skins, a stored 3 or -1 reads as 0.
    int stored = GameDatas::GetHeroSkin(heroID);
    if (stored < 0 || stored >= maxSkin())
        return 0;
    return stored;
}

void HeroDatabase::SetSkinIndex(int value) const {
    GameDatas::SetHeroSkin(heroID, value);
}

// With no sources skinIndex is still 0, so the size test here is what prevents reading an empty
// vector. The other image lists need the same test, since they may be shorter than sources. The
// reference points into the definition and lasts only as long as that string does.
const std::string& HeroDatabase::source() const {
    size_t i = size_t(skinIndex());
    return i < sources.size() ? sources[i] : Empty();
}

const std::string& HeroDatabase::avatar() const {
    size_t i = size_t(skinIndex());
    return i < avatars.size() ? avatars[i] : Empty();
}

const std::string& HeroDatabase::largeImage() const {
    size_t i = size_t(skinIndex());
    return i < largeImages.size() ? largeImages[i] : Empty();
}

std::string HeroDatabase::GetSkinName(int) const {
    return heroName();
}

bool HeroDatabase::IsUnlockSkin(int index) const {
    return GameDatas::IsHeroSkinUnlocked(heroID, index);
}

void HeroDatabase::UnlockSkin(int index) const {
    if (!LW_CHECK(index >= 0 && index < maxSkin()))
        return;
    GameDatas::UnlockHeroSkin(heroID, index);
}

// Use source() when only the name is needed; this one also registers the link.
const std::string& HeroDatabase::GetSource() const {
    const std::string& s = source();
    SourceLinks<HeroDatabase>::Link(s, this);
    return s;
}

// Unlock.

bool HeroDatabase::unlocked() const {
    if (unlockAwake && GameDatas::StageCurrent() >= stageOpen)
        return true;
    // The comparison is strict: with dayFree 3 the hero opens once the counter reads 4. The -1
    // test comes first because -1 would otherwise be below any count from 0 up.
    if (dayFree != -1 && dayFree < GameDatas::dayClaimDailyGift())
        return true;
    return GameDatas::IsUnlockedHero(heroID);
}

// Stores the unlock, then makes sure the hero offer names a locked hero. The unlock has to be
// stored first, because the checks below call unlocked() and must already see this hero as owned.
void HeroDatabase::Unlock() const {
    GameDatas::UnlockHero(heroID);
    EventDispatcher::PostEvent(EventID::HeroUnlocked, heroID);

    HeroID sale = GameDatas::saleHeroID();
    if (sale != HeroID::none) {
        const HeroDatabase* running = ResourcesData::GetHeroDatabase(sale);
        // An offer whose hero is still locked keeps running untouched. A sale ID without a
        // definition counts as used up, and the search below replaces it.
        if (running && !running->unlocked())
            return;
    }
    const HeroDatabase* next = nullptr;
    for (const std::unique_ptr<HeroDatabase>& h : ResourcesData::GetHeroDatabases())
        if (!h->unlocked()) {
            next = h.get();
            break;
        }
    // With every hero unlocked the sale is cleared, and the board's time, purchase count and event
    // are left alone.
    if (!next) {
        GameDatas::SetSaleHeroID(HeroID::none);
        return;
    }
    GameDatas::SetSaleHeroID(next->heroID);
    // The offer's lifetime comes from content, so a battle (which has no
    // offer board) restarts the offer just as the menu does.
    std::optional<float> hours = ResourcesData::GetBoardSaleTimeLife(kBoardSaleHeroRandom);
    if (!hours)
        LW_LOG_ERROR(std::string("no sale board definition of ") + kBoardSaleHeroRandom + "; its offer runs 2 hours");
    // Two hours are added to the authored time: 22 gives an offer of 24 hours from now. The
    // purchase count below restarts with the new offer.
    GameDatas::SetTimeLifeBoardSale(kBoardSaleHeroRandom, DateTime::Now().AddHours(double(hours.value_or(0)) + 2.0));
    GameDatas::SetCountBuyBoardSale(kBoardSaleHeroRandom, 0);
    EventDispatcher::PostEvent(EventID::BoardSaleChanged, std::string(kBoardSaleHeroRandom));
}

// The percentage is taken off and the fraction dropped: 999 crystals with 25 percent off cost 749.
int HeroDatabase::PriceUnlock() const {
    float discount = 1.0f - OnlineServices().percentageReducePriceUnlockHero() / 100.0f;
    return int(float(priceUnlock) * discount);
}

int HeroDatabase::PriceUnlockSale() const {
    float discount = 1.0f - OnlineServices().percentageReducePriceUnlockHero() / 100.0f;
    return int(float(priceUnlockSale) * discount);
}

bool HeroDatabase::equipped() const {
    std::vector<HeroID> used = GameDatas::heroesUsed();
    return std::find(used.begin(), used.end(), heroID) != used.end();
}

// Must not call level(), the skill levels or IsUnlockedIntrinsic, since those call back here and
// would never end. An owned hero is never lent and keeps its own progress even in a legend
// tournament.
bool HeroDatabase::IsLent() const {
    if (unlocked())
        return false;
    if (GameSetup::gameMode != GameMode::tournament)
        return false;
    if (OnlineServices().tournamentType() != TournamentType::legend)
        return false;
    IShellServices& shell = ShellServices();
    std::string scene = shell.sceneCurrent();
    // In the menu the tournament board must be open, so the same hero reads as locked elsewhere in
    // the menu. In the battle scene the mode and tournament type are enough.
    if (shell.IsBoardOpening("BoardTournament") && scene == "GameMenu")
        return true;
    return scene == "GamePlay";
}

// Level and experience.

int HeroDatabase::level() const {
    // Lending is tested first because a lent hero is by definition not unlocked and would read 0
    // below. A stored level above the cap, such as 37, reads as 36.
    if (IsLent())
        return kLevelMax;
    if (!unlocked())
        return 0;
    return std::min(GameDatas::GetHeroLevel(heroID), kLevelMax);
}

void HeroDatabase::SetLevel(int value) const {
    GameDatas::SetHeroLevel(heroID, value);
}

// At the cap the stored experience is ignored and the fixed value fills the bar. This holds for a
// lent hero too, whose level reads as the cap.
int HeroDatabase::exp() const {
    if (level() < kLevelMax)
        return GameDatas::GetHeroExpCurrent(heroID);
    return kExpAtCap;
}

// Takes the total for the current level, not an amount to add. At level 1 a value of 8000 pays
// 3000 for level 2 and 4000 for level 3, and stores 1000. A value equal to the threshold stays as
// a full bar without a new level.
void HeroDatabase::SetExp(int value) const {
    if (level() > kLevelMax - 1)
        return;
    // The loop may pass 36 by design: level() never reads above it, so
    // later passes take the level-36 threshold.
    while (ExpForLevel(level()) < value) {
        // Subtract before storing the new level: level() reads the stored value, so the other
        // order would charge the next level's threshold.
        value -= ExpForLevel(level());
        GameDatas::SetHeroLevel(heroID, level() + 1);
    }
    GameDatas::SetHeroExpCurrent(heroID, value);
}

// Level 2 gives 4687.5, cut to 4687 and then to 4000 by the integer division. Levels 0 and 1 both
// come out at 3000.
int HeroDatabase::ExpForLevel(int level) {
    float v = 3000.0f * float(std::pow(1.25, double(level)));
    return int(v) / 1000 * 1000;
}

// The level goes first, so SetExp tests the new one. On reaching the cap SetExp returns without
// storing, and exp() answers with its fixed value.
void HeroDatabase::UpgradeLevel() const {
    SetLevel(level() + 1);
    SetExp(0);
    EventDispatcher::PostEvent(EventID::HeroUpgraded, heroID);
}

// The base price follows the level passed in, while the discount for progress uses the hero's
// current level and experience. At level 2 with 1000 of 4000 experience and no VIP reduction, the
// base 3440 times 0.75 is 2580, cut to 2500. At the cap exp() equals the threshold, so the price
// is 0.
int HeroDatabase::PriceUpgradeForLevel(int l) const {
    float base = float(int(1000.0f * float(std::pow(1.2, double(l))))) + 2000.0f;
    float threshold = float(ExpForLevel(level()));
    float f = std::clamp(1.0f - float(exp()) / threshold, 0.0f, 1.0f);
    float r = VipBenefit::current().ratioReducePriceUpgradeHero;
    return int(base * f * (1.0f - r) * 0.01f) * 100;
}

// Skills.

int HeroDatabase::basicLevel() const {
    if (IsLent())
        return kSkillLevelMax;
    return GameDatas::GetHeroSkillLevel(heroID, "basic");
}

void HeroDatabase::SetBasicLevel(int value) const {
    GameDatas::SetHeroSkillLevel(heroID, "basic", value);
}

int HeroDatabase::mainSkillLevel() const {
    if (IsLent())
        return kSkillLevelMax;
    return GameDatas::GetHeroSkillLevel(heroID, "main");
}

void HeroDatabase::SetMainSkillLevel(int value) const {
    GameDatas::SetHeroSkillLevel(heroID, "main", value);
}

void HeroDatabase::UpgradeBasic() const {
    SetBasicLevel(basicLevel() + 1);
    // The event's number tells which skill changed: 0 for basic, 1 for main.
    EventDispatcher::PostEvent(EventID::HeroSkillLevelUpgraded, 0);
}

// Points are not stored but derived from the levels, so a reset gives them back: a level 10 hero
// with skills at 4 and 3 goes from 3 free points to 7.
void HeroDatabase::ResetBasic() const {
    SetBasicLevel(0);
    EventDispatcher::PostEvent(EventID::HeroSkillLevelUpgraded, 0);
}

void HeroDatabase::UpgradeMainSkill() const {
    SetMainSkillLevel(mainSkillLevel() + 1);
    EventDispatcher::PostEvent(EventID::HeroSkillLevelUpgraded, 1);
}

void HeroDatabase::ResetMainSkill() const {
    SetMainSkillLevel(0);
    EventDispatcher::PostEvent(EventID::HeroSkillLevelUpgraded, 1);
}

// Intrinsic skills.

bool HeroDatabase::IsUnlockedIntrinsic(int index) const {
    if (IsLent())
        return true;
    return GameDatas::IsUnlockedIntrinsicHero(heroID, index);
}

// Compares levels only; whether the skill is already unlocked is a separate question. Skill 2
// takes its required level from position 1.
bool HeroDatabase::IsCanUnlockIntrinsic(int index) const {
    if (!LW_CHECK(index >= 1 && size_t(index) <= levelToUnlockIntrinsic.size()))
        return false;
    return level() >= levelToUnlockIntrinsic[size_t(index - 1)];
}

// The level condition is not tested here; IsCanUnlockIntrinsic answers that. The event carries
// both hero and skill index.
void HeroDatabase::UnlockIntrinsic(int index) const {
    GameDatas::UnlockIntrinsicHero(heroID, index);
    EventDispatcher::PostEvent(EventID::IntrinsicHeroUnlocked, std::pair<HeroID, int>(heroID, index));
}

std::string HeroDatabase::GetIconIntrinsic(int index) const {
    if (!LW_CHECK(index >= 1 && size_t(index) <= iconIntrinsics.size()))
        return {};
    return iconIntrinsics[size_t(index - 1)];
}

// Pet.

PetID HeroDatabase::petEquipped() const {
    return GameDatas::GetPetEquippedHero(heroID);
}

void HeroDatabase::SetPetEquipped(PetID petID) const {
    GameDatas::SetPetEquippedHero(heroID, petID);
}

// SetPetEquipped alone stores without an event, so changes that others must notice go through
// here.
void HeroDatabase::EquipPet(PetID petID) const {
    SetPetEquipped(petID);
    EventDispatcher::PostEvent(EventID::HeroEquipPetChanged, heroID);
}

// Stats.

std::unique_ptr<HeroData> HeroDatabase::GetData() const {
    return GetData(data.get());
}

// Passing a record other than the hero's own gives its stats at this hero's current level. The
// kit's growth is applied first, then the VIP benefits on the result.
std::unique_ptr<HeroData> HeroDatabase::GetData(const BaseData* record) const {
    std::unique_ptr<HeroData> copy = GetData(record, level());
    if (!copy)
        return nullptr;
    VipBenefit vip = VipBenefit::current();
    // The floor keeps a large reduction from giving a negative time: 10 seconds less 15 becomes 0.
    copy->timeReborn = std::max(copy->timeReborn - vip.reduceTimeRebornHero, 0.0f);
    copy->maxHp = copy->maxHp * (1 + vip.ratioHpHero);
    return copy;
}

// Texts.

std::string HeroDatabase::HeroKey(std::string_view pattern) const {
    return ContentTexts::Key(pattern, {std::string(EnumName(heroID))});
}

std::string HeroDatabase::IntrinsicKey(int index) const {
    return ContentTexts::Key("hero_{0}_intrinsic_{1}_skill_describe",
                             {std::string(EnumName(heroID)), std::to_string(index)});
}

std::string HeroDatabase::basicName() const {
    return ContentTexts::Format("hero_basic_skill_name", {});
}

// Builds a full stats copy on each call so that the text shows current damage, VIP and level
// included. Without stats the damage reads 0.
std::string HeroDatabase::basicDescribe() const {
    std::unique_ptr<HeroData> d = GetData();
    return ContentTexts::Format("hero_basic_skill_describe", {ContentTexts::Damage(d ? d->damage : 0)});
}

std::string HeroDatabase::basicSortDescribe() const {
    std::unique_ptr<HeroData> d = GetData();
    return ContentTexts::Format("hero_basic_skill_sort_describe", {ContentTexts::Damage(d ? d->damage : 0)});
}

std::string HeroDatabase::mainSkillName() const {
    return ContentTexts::Format(HeroKey("hero_{0}_main_skill_name"), {});
}

// Returns the text with its placeholders unfilled; a kit whose text shows values overrides this.
std::string HeroDatabase::mainSkillDescribe() const {
    return ContentTexts::Get(HeroKey("hero_{0}_main_skill_describe"));
}

std::string HeroDatabase::mainSkillSortDescribe() const {
    return ContentTexts::Get(HeroKey("hero_{0}_main_skill_sort_describe"));
}

std::string HeroDatabase::GetIntrinsicName(int index) const {
    return ContentTexts::Format(
        ContentTexts::Key("hero_{0}_intrinsic_{1}_skill_name", {std::string(EnumName(heroID)), std::to_string(index)}),
        {});
}

std::string HeroDatabase::GetIntrinsicDescribe(int index) const {
    return ContentTexts::Get(IntrinsicKey(index));
}

// A bad index still gives the notice, but with its placeholder unfilled.
std::string HeroDatabase::GetIntrinsicDescribeUnlock(int index) const {
    if (!LW_CHECK(index >= 1 && size_t(index) <= levelToUnlockIntrinsic.size()))
        return ContentTexts::Get("notice_unlockAtLevel");
    return ContentTexts::Format("notice_unlockAtLevel", {std::to_string(levelToUnlockIntrinsic[size_t(index - 1)])});
}

// Equipment.

HeroEquipments HeroDatabase::GetEquipments() const {
    return GameDatas::GetEquipmentHero(heroID);
}

namespace {

// Every equipment change ends here, so storing and announcing cannot drift apart.
void StoreEquipments(HeroID heroID, const HeroEquipments& equipments) {
    GameDatas::SetEquipmentHero(heroID, equipments);
    EventDispatcher::PostEvent(EventID::HeroEquipmentChanged, heroID);
}

} // namespace

void HeroDatabase::AddEquipment(const EquipmentRecord& equipment) const {
    HeroEquipments e = GetEquipments();
    // The new key is one above the highest, which relies on the collection being ordered by key.
    // Keys 0, 1 and 4 give 5, so gaps are not filled, but removing the highest key makes it
    // available again.
    int key = e.empty() ? 0 : e.rbegin()->first + 1;
    e[key] = equipment;
    StoreEquipments(heroID, e);
}

void HeroDatabase::RemoveEquipment(int id) const {
    HeroEquipments e = GetEquipments();
    if (!LW_CHECK(e.count(id) == 1))
        return;
    e.erase(id);
    StoreEquipments(heroID, e);
}

void HeroDatabase::UpgradeLevelEquipment(int id) const {
    HeroEquipments e = GetEquipments();
    auto it = e.find(id);
    if (!LW_CHECK(it != e.end()))
        return;
    it->second.level += 1;
    StoreEquipments(heroID, e);
}

void HeroDatabase::SetLevelEquipment(int id, int value) const {
    HeroEquipments e = GetEquipments();
    auto it = e.find(id);
    if (!LW_CHECK(it != e.end()))
        return;
    it->second.level = value;
    StoreEquipments(heroID, e);
}

// Returns the key with the record as stored. An unknown key gives a default record under the same
// key, so callers cannot tell failure from the key alone.
std::pair<int, EquipmentRecord> HeroDatabase::UpgradeRankEquipment(int id) const {
    HeroEquipments e = GetEquipments();
    auto it = e.find(id);
    if (!LW_CHECK(it != e.end()))
        return {id, EquipmentRecord{}};
    it->second.rank += 1;
    StoreEquipments(heroID, e);
    return {id, it->second};
}

std::pair<int, EquipmentRecord> HeroDatabase::UpgradeMaxRankEquipment(int id) const {
    HeroEquipments e = GetEquipments();
    auto it = e.find(id);
    if (!LW_CHECK(it != e.end()))
        return {id, EquipmentRecord{}};
    const EquipmentDatabase* kind = ResourcesData::GetEquipmentDatabase(it->second.equipmentID);
    // An equipment ID without a definition takes the maximum rank of a default EquipmentDatabase.
    it->second.rank = kind ? kind->rankMax() : EquipmentDatabase{}.rankMax();
    StoreEquipments(heroID, e);
    return {id, it->second};
}

// Only the flag changes; the item stays in the collection under its key. No limit on the number in
// use is applied here.
void HeroDatabase::UseEquipment(int id) const {
    HeroEquipments e = GetEquipments();
    if (auto it = e.find(id); it != e.end())
        it->second.used = true;
    StoreEquipments(heroID, e);
}

void HeroDatabase::UnUseEquipment(int id) const {
    HeroEquipments e = GetEquipments();
    if (auto it = e.find(id); it != e.end())
        it->second.used = false;
    StoreEquipments(heroID, e);
}

int HeroDatabase::countEquipmentUsed() const {
    HeroEquipments e = GetEquipments();
    return int(std::count_if(e.begin(), e.end(), [](const auto& kv) { return kv.second.used; }));
}

// Adds up the items in use; with none, the result is a default EquipmentAbilities. An item without
// a definition still counts, through the static GetAbilities, which works from its ID, rank and
// level.
EquipmentAbilities HeroDatabase::GetEquipmentAbilities() const {
    EquipmentAbilities total;
    for (const auto& [key, item] : GetEquipments()) {
        if (!item.used)
            continue;
        const EquipmentDatabase* kind = ResourcesData::GetEquipmentDatabase(item.equipmentID);
        total = total + (kind ? kind->GetAbilities(item.rank, item.level)
                              : EquipmentDatabase::GetAbilities(item.equipmentID, item.rank, item.level));
    }
    return total;
}

} // namespace lw
