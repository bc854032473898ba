#pragma once
// The two packs of the beginner offer. Each shows itself when it starts
// (the hero's or tower's name, "+{bonus} {crystal icon}"; the tower pack
// also its preview in `ren`) and is taken with Take (its buy button): only
// while the beginner offer is on and its hero or tower has a definition,
// one purchase at a time under the busy overlay, the grant (the unlock and
// the crystal bonus) stored first and run by the purchase's grant; after a
// success the crystals fly from the pack. A failed or cancelled purchase
// changes nothing.
// Frame loop only.

#include "data/HeroID.h"
#include "data/TowerID.h"
#include "meta/SaleOffer.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "shell/GameObjectRenderer.h"

#include <optional>

namespace lw {

class BeginerPack : public Component {
public:
    Handle<Text> bonusText;
    int32_t bonus = 0;

    void Take();
    bool buying() const { return m_buying; }
    void Start() override { Show(); }

protected:
    virtual void Show() = 0;
    // The pack's grant; none when its hero or tower has no definition.
    virtual std::optional<SaleOffer> MakeOffer() const = 0;
    virtual const char* product() const = 0;
    void ShowBonus();

private:
    bool m_buying = false;
};

class BeginerPackHero final : public BeginerPack {
public:
    Handle<Text> heroNameText;
    HeroID heroID = HeroID::none;

    static void Reflect(Fields<BeginerPackHero>& f) {
        f.Field("heroNameText", &BeginerPackHero::heroNameText)
            .Field("bonusText", &BeginerPackHero::bonusText)
            .Field("heroID", &BeginerPackHero::heroID)
            .Field("bonus", &BeginerPackHero::bonus);
    }

protected:
    void Show() override;
    std::optional<SaleOffer> MakeOffer() const override;
    const char* product() const override { return SaleOffer::kBeginerPackHero; }
};

class BeginerPackTower final : public BeginerPack {
public:
    Handle<Text> towerNameText;
    Handle<GameObjectRenderer> ren;
    TowerID towerID = TowerID::none;

    static void Reflect(Fields<BeginerPackTower>& f) {
        f.Field("towerNameText", &BeginerPackTower::towerNameText)
            .Field("bonusText", &BeginerPackTower::bonusText)
            .Field("ren", &BeginerPackTower::ren)
            .Field("towerID", &BeginerPackTower::towerID)
            .Field("bonus", &BeginerPackTower::bonus);
    }

protected:
    void Show() override;
    std::optional<SaleOffer> MakeOffer() const override;
    const char* product() const override { return SaleOffer::kBeginerPackTower; }
};

} // namespace lw
