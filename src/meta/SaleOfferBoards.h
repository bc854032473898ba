#pragma once
// The offer boards whose content is fixed by the board itself: gift packs,
// a gem bonus, a hero, a pet or a tower. Each is a BoardSale (its run, pops
// and takes) and is taken with TakeOffer (the purchase); see BoardSale.
//
// - BoardDefeatBoss: one gift preview per pack, made when it starts; taking
//   it counts the take first, then grants every pack; the gems, crystals
//   and battle-pass points fly, any other gift pops.
// - BoardSaleReward: the same previews made again at every opening; taking
//   it grants the packs, then counts the take; gems and crystals fly.
// - BoardSaleMountainGem: "{gem icon} {bonus}"; taking it grants the gems.
// - BoardSaleHero: on while the base says so and its hero is locked; shows
//   the hero, its skills, the sale and normal crystal prices. Taking it
//   (purchase) or Buy (PriceUnlockSale crystals, too few shows the notice
//   and changes nothing) unlocks the hero, counts the take and opens the
//   hero board on it.
// - BoardSalePet: the sale pet ("SalePetID"), drawn once from the locked
//   candidates; with none there is none stored and the offer is off. On
//   while the base says so and the pet has a definition and is locked.
//   Purchase or Buy (its priceUnlockSale crystals) unlocks it, counts the
//   take and opens the hero board's pets on it.
// - BoardSaleTower: on while the base says so and its tower is locked;
//   shows its preview; View opens the tower board on it; taking it unlocks
//   the tower, counts the take and opens the tower board on it.
// Frame loop only.

#include "data/GiftPack.h"
#include "data/HeroID.h"
#include "data/PetID.h"
#include "data/TowerID.h"
#include "meta/BoardSale.h"
#include "meta/GiftPackField.h"
#include "meta/SaleBoardShow.h"
#include "platform/ui/Image.h"

#include <vector>

namespace lw {

class BoardDefeatBoss final : public BoardSale {
public:
    std::vector<GiftPack> giftPacks;
    ObjectHandle rewardSource;
    ObjectHandle rewardParent;

    void Start() override;

    static void Reflect(Fields<BoardDefeatBoss>& f) {
        ReflectSale(f);
        f.Field("giftPacks", &BoardDefeatBoss::giftPacks)
            .Field("rewardSource", &BoardDefeatBoss::rewardSource)
            .Field("rewardParent", &BoardDefeatBoss::rewardParent);
    }

protected:
    SaleOffer MakeOffer() override;
    void OnTaken(const SaleOffer& offer) override;
};

class BoardSaleReward final : public BoardSale {
public:
    std::vector<GiftPack> giftPacks;
    ObjectHandle giftItemSource;
    ObjectHandle giftItemParent;
    std::vector<ObjectHandle> giftItemObjs;

    void OnBegin() override;

    static void Reflect(Fields<BoardSaleReward>& f) {
        ReflectSale(f);
        f.Field("giftPacks", &BoardSaleReward::giftPacks)
            .Field("giftItemSource", &BoardSaleReward::giftItemSource)
            .Field("giftItemParent", &BoardSaleReward::giftItemParent);
    }

protected:
    SaleOffer MakeOffer() override;
    void OnTaken(const SaleOffer& offer) override;
};

class BoardSaleMountainGem final : public BoardSale {
public:
    Handle<Text> bonusText;
    int32_t bonus = 0;

    void Awake() override;

    static void Reflect(Fields<BoardSaleMountainGem>& f) {
        ReflectSale(f);
        f.Field("bonusText", &BoardSaleMountainGem::bonusText).Field("bonus", &BoardSaleMountainGem::bonus);
    }

protected:
    SaleOffer MakeOffer() override;
    void OnTaken(const SaleOffer& offer) override;
};

class BoardSaleHero final : public BoardSale {
public:
    HeroID database = HeroID::none;
    Handle<GameObjectRenderer> icon;
    Handle<Text> titleText;
    Handle<HeroSkillDescribe> mainSkill;
    std::vector<Handle<HeroSkillDescribe>> intrinsicSkills;
    Handle<Text> priceText;
    Handle<Text> oldPriceText;

    bool Activate() override;
    void Start() override;
    void Buy();

    static void Reflect(Fields<BoardSaleHero>& f) {
        ReflectSale(f);
        f.Field("database", &BoardSaleHero::database)
            .Field("icon", &BoardSaleHero::icon)
            .Field("titleText", &BoardSaleHero::titleText)
            .Field("mainSkill", &BoardSaleHero::mainSkill)
            .Field("intrinsicSkills", &BoardSaleHero::intrinsicSkills)
            .Field("priceText", &BoardSaleHero::priceText)
            .Field("oldPriceText", &BoardSaleHero::oldPriceText);
    }

protected:
    SaleOffer MakeOffer() override;
    void OnTaken(const SaleOffer& offer) override;

private:
    void UnlockHero();
};

class BoardSalePet final : public BoardSale {
public:
    std::vector<PetID> petDatabases;
    Handle<Text> priceText;
    Handle<Text> oldPriceText;
    Handle<Text> titleText;
    Handle<Text> describeText;
    Handle<Image> image;

    // The sale pet, drawn among the locked candidates when none is stored;
    // PetID none when no candidate is locked.
    PetID petID();
    bool Activate() override;
    void Start() override;
    void Buy();

    static void Reflect(Fields<BoardSalePet>& f) {
        ReflectSale(f);
        f.Field("petDatabases", &BoardSalePet::petDatabases)
            .Field("priceText", &BoardSalePet::priceText)
            .Field("oldPriceText", &BoardSalePet::oldPriceText)
            .Field("titleText", &BoardSalePet::titleText)
            .Field("describeText", &BoardSalePet::describeText)
            .Field("image", &BoardSalePet::image);
    }

protected:
    SaleOffer MakeOffer() override;
    void OnTaken(const SaleOffer& offer) override;

private:
    void UnlockPet();
};

class BoardSaleTower final : public BoardSale {
public:
    TowerID database = TowerID::none;
    Handle<GameObjectRenderer> ren;

    bool Activate() override;
    void Start() override;
    void View();

    static void Reflect(Fields<BoardSaleTower>& f) {
        ReflectSale(f);
        f.Field("database", &BoardSaleTower::database).Field("ren", &BoardSaleTower::ren);
    }

protected:
    SaleOffer MakeOffer() override;
    void OnTaken(const SaleOffer& offer) override;
};

} // namespace lw
