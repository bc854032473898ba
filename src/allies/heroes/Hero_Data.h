#pragma once
// A hero's stats: the definition it was made from, the HUD slot that owns
// it, its equipment bonuses and its working stats, rebuilt at every spawn.
//
// Contract
// - When the object wakes: `database` is the definition that handed out the
//   object's template (SourceLinks by the object's name; a template without
//   one logs and keeps none). A template without its own "data" takes the
//   definition's authored record (never changed). `abilities` is the sum of
//   the equipment worn at that moment.
// - Init (each spawn and revival): currentData = database.GetData(data)
//   (levels, then the VIP reductions; built at the first spawn, as neither
//   changes during a battle, and copied in place at the later ones), then timeReborn -= the equipment's
//   decreaseTimeRevivalHero (no lower bound here; the HUD counts down
//   max(timeReborn, 0)), then hp to the new maximum. Kits that change their
//   stats on top override KitInit, which runs last.
// - The authored record is never changed: every spawn starts from it.
// - increasePecentageGoldFromKillEnemies (IHeroGoldBonus): the equipment's
//   share of a killed enemy's price paid on top.

#include "battle/core/Base_Data.h"
#include "battle/core/IHeroData.h"
#include "battle/core/IHeroGoldBonus.h"
#include "battle/core/IObjectInit.h"
#include "battle/hud/HeroUI.h"
#include "data/EquipmentAbilities.h"
#include "data/HeroData.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class Base_Healthy;
class HeroDatabase;

class Hero_Data : public Base_Data, public IObjectInit, public IHeroData, public IHeroGoldBonus {
public:
    const HeroDatabase* database = nullptr;
    Handle<HeroUI> slot;
    Handle<Base_Healthy> base_Healthy;
    EquipmentAbilities abilities;

    void Init() override;
    virtual void KitInit() {}

    const HeroDatabase* heroDatabase() const override { return database; }
    HeroUI* heroUI() const override { return slot.Get(); }
    void heroUI(HeroUI* value) override { slot = Handle<HeroUI>(value); }
    float increasePecentageGoldFromKillEnemies() const override {
        return abilities.increasePecentageGoldFromKillEnemies;
    }

    HeroData* hero() const;
    // True when the hero's intrinsic skill `index` (1 to 3) is unlocked. The
    // stored flags are read at the object's first spawn: they cannot change
    // during a battle (the hero screen sets them), and reading the store on
    // every blow, swap or revival would allocate.
    bool IsUnlockedIntrinsic(int index) const;

    void Awake() override;

    static void Reflect(Fields<Hero_Data>& f) { ReflectBase(f); }

private:
    void ReadIntrinsics();

    // The level record of the first spawn, the start of every later one.
    std::unique_ptr<HeroData> m_fresh;
    bool m_intrinsics[3] = {false, false, false};
    bool m_intrinsicsRead = false;
};

} // namespace lw
