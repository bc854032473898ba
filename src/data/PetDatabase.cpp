/*
 * Builds a pet's definition from content and joins it with the player's stored progress. Read
 * settles the petID first, because the id decides which kind of stats record is expected. Level
 * and stored unlock flag live in GameDatas, not in the object, which is why even the methods that
 * change them are const. The GetData overloads all end in the one taking a level, which scales a
 * copy and leaves the authored record at level 1.
 */
#include "data/PetDatabase.h"

#include "data/ContentTexts.h"
#include "data/DataFactory.h"
#include "data/EventDispatcher.h"
#include "data/GameDatas.h"
#include "data/HeroDatabase.h"
#include "data/ResourcesData.h"
#include "data/SourceLinks.h"
#include "platform/Log.h"

namespace lw {

std::unique_ptr<PetDatabase> PetDatabase::Read(ContentReader& r) {
    if (!r.IsObject())
        return nullptr;
    PetID id = PetID::none;
    if (!r.Require("petID") || !r.ReadEnum("petID", id))
        return nullptr;
    // `none` is a value of the enum, so it needs a test of its own after a successful read.
    if (id == PetID::none) {
        r.Fault("petID", "must name a pet, not none");
        return nullptr;
    }
    auto d = std::make_unique<PetDatabase>();
    d->petID = id;
    d->ReadBase(r);
    r.ReadText("petName", d->m_petName);
    r.ReadName("largeImage", d->largeImage);
    r.ReadName("source", d->source);
    r.Read("order", d->order, -1'000'000, 1'000'000);
    d->data = DataFactory::ReadRecord(r, "data", DataKindOf(id));
    r.Read("priceUnlock", d->priceUnlock, 0, kContentMaxAmount);
    r.Read("priceUnlockSale", d->priceUnlockSale, 0, kContentMaxAmount);
    r.Read("stageRequire", d->stageRequire, 0, 10'000);
    r.Read("unlockAwake", d->unlockAwake);
    r.ReportUnknownMembers();
    return d;
}

std::string_view PetDatabase::DataKindOf(PetID petID) {
    switch (petID) {
    case PetID::angel:
        return AngelData::kKind;
    case PetID::servant:
        return ServantData::kKind;
    case PetID::bunny:
        return BunnyData::kKind;
    case PetID::frozen:
        return FrozenData::kKind;
    case PetID::boxer:
        return BoxerData::kKind;
    case PetID::shaker:
        return ShakerData::kKind;
    case PetID::ducky:
        return DuckyData::kKind;
    case PetID::buddy:
        return BuddyData::kKind;
    case PetID::gobest:
        return GobestData::kKind;
    // These have no record of their own and use plain PetData. Naming them instead of writing a
    // default lets compilers warn about a PetID that is not handled.
    case PetID::flame:
    case PetID::bats:
    case PetID::none:
        break;
    }
    return PetData::kKind;
}

std::string PetDatabase::petName() const {
    return ContentTexts::Get(m_petName);
}

std::string PetDatabase::petDescribe() const {
    return ContentTexts::Get(ContentTexts::Key("describe_pet_{0}", {std::string(EnumName(petID))}));
}

int PetDatabase::level() const {
    return GameDatas::GetPetLevel(petID);
}

void PetDatabase::SetLevel(int value) const {
    GameDatas::SetPetLevel(petID, value);
}

bool PetDatabase::unlocked() const {
    // A pet freed by its stage counts as unlocked without any stored flag. With stageRequire 10 it
    // opens when the current stage is 10; without unlockAwake only the stored flag counts.
    if (unlockAwake && GameDatas::StageCurrent() >= stageRequire)
        return true;
    return GameDatas::IsUnlockedPet(petID);
}

void PetDatabase::Unlock() const {
    // Stored before the event is posted, so a listener that asks unlocked() already sees the
    // change. UpgradeLevel keeps the same order.
    GameDatas::UnlockPet(petID);
    EventDispatcher::PostEvent(EventID::PetUnlocked, petID);
}

void PetDatabase::UpgradeLevel() const {
    SetLevel(level() + 1);
    EventDispatcher::PostEvent(EventID::PetUpgraded, petID);
}

std::unique_ptr<PetData> PetDatabase::GetData() const {
    return GetData(data.get(), level());
}

std::unique_ptr<PetData> PetDatabase::GetData(const BaseData* record) const {
    return GetData(record, level());
}

std::unique_ptr<PetData> PetDatabase::GetData(const BaseData* record, int lvl) const {
    std::unique_ptr<PetData> copy = CloneAs<PetData>(record);
    if (!copy) {
        LW_LOG_ERROR("pet " + std::string(EnumName(petID)) + ": its stats record is no pet record");
        return nullptr;
    }
    // Level 1 gives a factor of 1. At level 3, 100 damage becomes 110 and 100 hit points become
    // 120; at level 20 the factors are 1.95 and 2.9. The other stats are not scaled.
    copy->damage = (1 + 0.05f * float(lvl - 1)) * copy->damage;
    copy->maxHp = (1 + 0.1f * float(lvl - 1)) * copy->maxHp;
    return copy;
}

HeroID PetDatabase::heroEquipped() const {
    // The hero side holds the pairing, so this searches all heroes in registry order on each call.
    for (const std::unique_ptr<HeroDatabase>& h : ResourcesData::GetHeroDatabases())
        if (h->petEquipped() == petID)
            return h->heroID;
    return HeroID::none;
}

const std::string& PetDatabase::GetSource() const {
    // Linked on every call and before the name is handed out, so the caller gets a template name
    // already tied to this definition. The returned reference lives only as long as this object.
    SourceLinks<PetDatabase>::Link(source, this);
    return source;
}

} // namespace lw
