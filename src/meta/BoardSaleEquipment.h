#pragma once
// The equipment offer: four equipment items of four different kinds, at
// ranks 2, 3, 4 and 5, level 30, three of each, for a random unlocked hero.
//
// - Activate: the base's, and some hero is unlocked.
// - When it starts: the unlocked heroes in content order, one chosen at
//   random (SelectHero); with none the board shows no hero (logged).
// - SelectHero(hero): the hero's large image and four new rewards drawn
//   without repetition from the equipment kinds; with fewer than four kinds
//   as many as there are (logged). Each reward is shown on a cell taken from
//   `pools` under rewardItemParent; describeRewardText (optional) shows the
//   summed bonuses of one of each reward.
// - ChangeHero(dir): the hero before (-1) or after (+1) in the list,
//   wrapping, with new rewards.
// - Taking it (purchase) adds every reward `count` times to the hero, then
//   counts the take; then the hero board opens on the hero's equipment.
// EquipmentSaleItem: one reward cell; ShowInfo opens "BasicInfoPopup" with
// the kind's name and the reward's bonuses.
// Frame loop only.

#include "data/EquipmentRecord.h"
#include "data/HeroID.h"
#include "meta/BoardSale.h"
#include "meta/SaleBoardShow.h"
#include "platform/ui/Image.h"
#include "shell/EquipmentPreview.h"

#include <vector>

namespace lw {

class HeroDatabase;

class EquipmentSaleItem final : public Component {
public:
    Handle<Text> countText;
    Handle<EquipmentPreview> preview;
    std::pair<int, EquipmentRecord> equipment{};

    void Setup(const EquipmentRecord& item, int count);
    void ShowInfo();
    void Awake() override;

    static void Reflect(Fields<EquipmentSaleItem>& f) { f.Field("countText", &EquipmentSaleItem::countText); }
};

class BoardSaleEquipment final : public BoardSale {
public:
    struct EquipmentReward {
        EquipmentID equipmentID = EquipmentID::none;
        int level = 0;
        int rank = 0;
        int count = 0;
    };
    static constexpr int kRewards = 4;
    static constexpr int kLevel = 30;
    static constexpr int kCount = 3;

    ObjectHandle rewardItemSource;
    ObjectHandle rewardItemParent;
    Handle<Image> heroImage;
    Handle<Text> describeRewardText;
    std::vector<ObjectHandle> pools;
    std::vector<EquipmentReward> rewards;
    HeroID heroDatabase = HeroID::none;
    std::vector<HeroID> heroUnlocked;

    bool Activate() override;
    void Start() override;
    void SelectHero(HeroID hero);
    void ChangeHero(int dir);

    static void Reflect(Fields<BoardSaleEquipment>& f) {
        ReflectSale(f);
        f.Field("rewardItemSource", &BoardSaleEquipment::rewardItemSource)
            .Field("rewardItemParent", &BoardSaleEquipment::rewardItemParent)
            .Field("heroImage", &BoardSaleEquipment::heroImage)
            .Field("describeRewardText", &BoardSaleEquipment::describeRewardText);
    }

protected:
    SaleOffer MakeOffer() override;
    void OnTaken(const SaleOffer& offer) override;

private:
    void ShowRewards();
};

} // namespace lw
