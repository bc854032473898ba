#pragma once
// The shared part of the ten hero kits: the growth values every kit has and
// the common level formula. A kit pairs a HeroDatabase subclass with its own
// stats record (Record, a HeroData subclass) and adds its skill values.
//
// The common formula of GetData(record, level), on a Clone of the record:
// damage += damageForLevel x basicLevel; maxHp += hpForLevel x (level - 1);
// then the kit's own steps. A record of another kind than the kit's is a
// content fault: logged, and the plain clone is returned without growth.

#include "data/HeroDatabase.h"
#include "platform/Log.h"

#include <memory>

namespace lw {

template <class Record> class HeroKit : public HeroDatabase {
public:
    float hpForLevel = 0;
    float damageForLevel = 0;

    std::string_view dataKind() const override { return Record::kKind; }

    // GetData() as the kit's record; null when the definition's record is
    // of another kind.
    std::unique_ptr<Record> KitData() const {
        std::unique_ptr<HeroData> d = HeroDatabase::GetData();
        if (!d || !dynamic_cast<Record*>(d.get()))
            return nullptr;
        return std::unique_ptr<Record>(static_cast<Record*>(d.release()));
    }

protected:
    // The copy of `record` after the common steps; `kit` is the copy as the
    // kit's record, or null when it is of another kind (the copy is then
    // returned as it was authored).
    std::unique_ptr<HeroData> GrowCommon(const BaseData* record, int level, Record*& kit) const {
        kit = nullptr;
        std::unique_ptr<HeroData> copy = CloneAs<HeroData>(record);
        if (!copy) {
            LW_LOG_ERROR("hero " + std::string(EnumName(heroID)) + ": its stats record is no hero record");
            return nullptr;
        }
        kit = dynamic_cast<Record*>(copy.get());
        if (!kit) {
            LW_LOG_ERROR("hero " + std::string(EnumName(heroID)) + ": its stats record is a " +
                         std::string(copy->Kind()) + ", not a " + std::string(Record::kKind));
            return copy;
        }
        copy->damage += damageForLevel * float(basicLevel());
        copy->maxHp += hpForLevel * float(level - 1);
        return copy;
    }

    void ReadKit(ContentReader& r) override {
        r.Read("hpForLevel", hpForLevel, 0, kStatMax);
        r.Read("damageForLevel", damageForLevel, 0, kStatMax);
        ReadGrowth(r);
    }
    // The kit's further growth values.
    virtual void ReadGrowth(ContentReader& r) = 0;
};

} // namespace lw
