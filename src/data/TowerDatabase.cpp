/*
 * Builds tower definitions from content and answers questions about their levels, texts and the
 * player's progress. Read picks the subclass by towerID, fills the shared members and then hands
 * the reader to the subclass through ReadKind. Level lookups go through Select, which maps a
 * triple to one of three lists. Progress such as unlocking and skill level is not kept here: those
 * methods ask GameDatas under towerID, which is why they can be const. Text methods build a key
 * from the tower's enum name and look it up in ContentTexts.
 */
#include "data/TowerDatabase.h"

#include "data/AlienDatabase.h"
#include "data/ArcherDatabase.h"
#include "data/ContentTexts.h"
#include "data/DataFactory.h"
#include "data/ElectricDatabase.h"
#include "data/EventDispatcher.h"
#include "data/GameDatas.h"
#include "data/GolemDatabase.h"
#include "data/IceDatabase.h"
#include "data/SourceLinks.h"
#include "data/TrooperDatabase.h"
#include "data/TurretDatabase.h"
#include "data/WizardDatabase.h"

#include <algorithm>

namespace lw {

std::string TowerLevel::Text() const {
    return "(" + std::to_string(level) + "," + std::to_string(branch) + "," + std::to_string(node) + ")";
}

std::unique_ptr<TowerDatabase> TowerDatabase::Make(TowerID towerID) {
    std::unique_ptr<TowerDatabase> d;
    switch (towerID) {
    case TowerID::trooper:
        d = std::make_unique<TrooperDatabase>();
        break;
    case TowerID::archer:
        d = std::make_unique<ArcherDatabase>();
        break;
    case TowerID::wizard:
        d = std::make_unique<WizardDatabase>();
        break;
    case TowerID::turret:
        d = std::make_unique<TurretDatabase>();
        break;
    case TowerID::golem:
        d = std::make_unique<GolemDatabase>();
        break;
    case TowerID::electric:
        d = std::make_unique<ElectricDatabase>();
        break;
    case TowerID::ice:
        d = std::make_unique<IceDatabase>();
        break;
    case TowerID::alien:
        d = std::make_unique<AlienDatabase>();
        break;
    case TowerID::none:
        break;
    }
    // The id is set here because the progress and text methods depend on it; none or an unknown
    // value leaves d null.
    if (d)
        d->towerID = towerID;
    return d;
}

// Must agree with the kinds Make can create: a kind whose levels need extra members gets its own
// case here, while the others share the plain tower record.
std::string_view TowerDatabase::DataKindOf(TowerID towerID) {
    switch (towerID) {
    case TowerID::ice:
        return TowerIceData::kKind;
    case TowerID::turret:
        return TowerTurretData::kKind;
    case TowerID::wizard:
        return TowerWizardData::kKind;
    default:
        return TowerData::kKind;
    }
}

std::unique_ptr<TowerDatabase> TowerDatabase::Read(ContentReader& r) {
    if (!r.IsObject())
        return nullptr;
    // The id is read before anything else because it decides both the subclass to create and the
    // record kind of the three level lists.
    TowerID id = TowerID::none;
    if (!r.Require("towerID") || !r.ReadEnum("towerID", id))
        return nullptr;
    std::unique_ptr<TowerDatabase> d = Make(id);
    if (!d) {
        r.Fault("towerID", "must name a tower kind, not none");
        return nullptr;
    }
    std::string_view kind = DataKindOf(id);
    r.ReadName("icon", d->icon);
    r.ReadNames("iconAbilities", d->iconAbilities);
    r.ReadNames("iconUpgraderBranch1", d->iconUpgraderBranch1);
    r.ReadNames("iconUpgraderBranch2", d->iconUpgraderBranch2);
    r.ReadName("preview", d->preview);
    r.ReadName("previewGray", d->previewGray);
    r.Read("priceUpgradeAbilities", d->priceUpgradeAbilities, 0, kContentMaxAmount);
    r.Read("order", d->order, -1'000'000, 1'000'000);
    r.Read("combine", d->combine);
    r.ReadName("source", d->source);
    r.ReadTexts("branchLastSounds", d->branchLastSounds);
    r.ReadText("mergeAbilityDescribe", d->m_mergeAbilityDescribe);
    d->dataNormals = DataFactory::ReadRecords(r, "dataNormals", kind);
    d->dataBranch1 = DataFactory::ReadRecords(r, "dataBranch1", kind);
    d->dataBranch2 = DataFactory::ReadRecords(r, "dataBranch2", kind);
    r.Read("unlockAwake", d->unlockAwake);
    r.Read("priceUnlock", d->priceUnlock, 0, kContentMaxAmount);
    r.Read("stageOpen", d->stageOpen, 0, 10'000);
    // The subclass reads its members before unknown ones are reported, so that both the shared and
    // the kind's own names have been asked for by then.
    d->ReadKind(r);
    r.ReportUnknownMembers();
    return d;
}

const TowerData* TowerDatabase::GetAuthoredData(TowerLevel level) const {
    // Levels 1 to 3 use the normal list at level - 1, so (2,0,0) is dataNormals[1]; from level 4
    // the branch picks the list and the node the entry, so (4,2,3) is dataBranch2[2].
    const std::unique_ptr<BaseData>* record = Select(level, dataNormals, dataBranch1, dataBranch2, "stats");
    // Select has already logged the bad triple, so nothing more is logged here.
    if (!record)
        return nullptr;
    const TowerData* d = DataAs<TowerData>(record->get());
    if (!d)
        LW_LOG_ERROR(std::string(EnumName(towerID)) + " tower: the stats of " + level.Text() + " are no tower record");
    return d;
}

std::unique_ptr<TowerData> TowerDatabase::GetData(TowerLevel level) const {
    return CloneAs<TowerData>(GetAuthoredData(level));
}

// Looks at the first normal record directly and not through GetAuthoredData, so a tower without
// levels gives 0 with no error logged.
int TowerDatabase::price() const {
    if (dataNormals.empty())
        return 0;
    const TowerData* d = DataAs<TowerData>(dataNormals[0].get());
    return d ? d->price : 0;
}

int TowerDatabase::GetMaxNode(int branch) const {
    switch (branch) {
    case 0:
        return int(dataNormals.size());
    case 1:
        return int(dataBranch1.size());
    case 2:
        return int(dataBranch2.size());
    default:
        return 0;
    }
}

const std::string& TowerDatabase::GetSource() const {
    // The link is made on each call, before the caller gets the template name, so the name can be
    // traced back to this definition.
    SourceLinks<TowerDatabase>::Link(source, this);
    return source;
}

bool TowerDatabase::unlocked() const {
    // A tower with unlockAwake set counts as unlocked even when the player data holds no flag for
    // it.
    return GameDatas::IsUnlockedTower(towerID) || unlockAwake;
}

void TowerDatabase::Unlock() const {
    // The flag is stored before the event is posted, so a listener that asks unlocked() already
    // gets true.
    GameDatas::UnlockTower(towerID);
    EventDispatcher::PostEvent(EventID::TowerUnlocked, towerID);
}

bool TowerDatabase::equipped() const {
    std::vector<TowerID> used = GameDatas::towersUsed();
    return std::find(used.begin(), used.end(), towerID) != used.end();
}

int TowerDatabase::skillLevel() const {
    return GameDatas::GetTowerSkillLevel(towerID);
}

void TowerDatabase::SetSkillLevel(int value) const {
    GameDatas::SetTowerSkillLevel(towerID, value);
}

// Raises the stored level by one without consulting canUpgradeSkill or taking badges itself; the
// caller handles both.
void TowerDatabase::UpgradeSkillLevel() const {
    SetSkillLevel(skillLevel() + 1);
}

bool TowerDatabase::canUpgradeSkill() const {
    int s = skillLevel();
    if (!unlocked() || s < 0 || s >= 3)
        return false;
    // The skill level doubles as the index of the next price: with 2 abilities bought, the third
    // costs priceUpgradeAbilities[2]. A short price list ends the upgrades early.
    if (size_t(s) >= priceUpgradeAbilities.size())
        return false;
    return GameDatas::Badges() >= priceUpgradeAbilities[size_t(s)];
}

const std::string& TowerDatabase::sound() const {
    // Static, so the returned reference stays valid when there are no sounds.
    static const std::string none;
    return branchLastSounds.empty() ? none : branchLastSounds[0];
}

std::string TowerDatabase::towerName() const {
    return ContentTexts::Get(ContentTexts::Key("tower_name_{0}", {std::string(EnumName(towerID))}));
}

std::string TowerDatabase::mergeAbilityDescribe() const {
    return ContentTexts::Get(m_mergeAbilityDescribe);
}

std::string TowerDatabase::GetAbilityName(int index) const {
    return ContentTexts::Get(
        ContentTexts::Key("ability_name_{0}_tower_{1}", {std::to_string(index), std::string(EnumName(towerID))}));
}

std::string TowerDatabase::AbilityDescribeKey(int index) const {
    return ContentTexts::Key("ability_describe_{0}_tower_{1}", {std::to_string(index), std::string(EnumName(towerID))});
}

std::optional<std::string>
TowerDatabase::DescribeAbilityByNumber(int index, const std::array<float, kAbilityCount>& numbers) const {
    if (index < 1 || index > kAbilityCount)
        return std::nullopt;
    // Abilities count from 1 and the array from 0, so ability 2 shows numbers[1].
    return ContentTexts::Format(AbilityDescribeKey(index), {ContentTexts::Number(numbers[size_t(index - 1)])});
}

std::string TowerDatabase::GetDescribe(TowerLevel level) const {
    // The triple goes into the key with its brackets and commas, as in
    // "tower_describe_level_(4,2,3)_ice".
    return ContentTexts::Get(
        ContentTexts::Key("tower_describe_level_{0}_{1}", {level.Text(), std::string(EnumName(towerID))}));
}

} // namespace lw
