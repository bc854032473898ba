#pragma once
// The eight kinds of gift. Each is a few lines (what Use credits and which
// texts name it), so the family is kept together.
//
// Use of each kind: GemGift, CrystalGift and BadgesGift add the count to
// that balance; BattlePassPointGift to the battle-pass points and
// VipPointGift to the VIP points (each may raise its level); ItemGift to the
// stored quantity of its item. HeroGift unlocks its hero, then opens the
// new-hero board "BoardIntroduceHero" and fills it; where the scene has no
// such board (a battle) the player sees the "comingSoon" notice instead and
// the hero stays unlocked. PetGift unlocks its pet (posting PetUnlocked).

#include "data/Gift.h"
#include "data/HeroID.h"
#include "data/ItemID.h"
#include "data/PetID.h"

namespace lw {

class GemGift final : public GiftKind<GemGift> {
public:
    static constexpr std::string_view kKind = "GemGift";
    void Use() const override;
    std::string GetDescribe() const override;
    std::string GetName() const override;
};

class CrystalGift final : public GiftKind<CrystalGift> {
public:
    static constexpr std::string_view kKind = "CrystalGift";
    void Use() const override;
    std::string GetDescribe() const override;
    std::string GetName() const override;
};

class BadgesGift final : public GiftKind<BadgesGift> {
public:
    static constexpr std::string_view kKind = "BadgesGift";
    void Use() const override;
    std::string GetDescribe() const override;
    std::string GetName() const override;
};

class BattlePassPointGift final : public GiftKind<BattlePassPointGift> {
public:
    static constexpr std::string_view kKind = "BattlePassPointGift";
    void Use() const override;
    std::string GetDescribe() const override;
    std::string GetName() const override;
};

class VipPointGift final : public GiftKind<VipPointGift> {
public:
    static constexpr std::string_view kKind = "VipPointGift";
    void Use() const override;
    std::string GetDescribe() const override;
    std::string GetName() const override;
};

class ItemGift final : public GiftKind<ItemGift> {
public:
    static constexpr std::string_view kKind = "ItemGift";
    ItemID itemID = ItemID::hellfire;
    void Use() const override;
    std::string GetGiftType() const override;
    std::string GetDescribe() const override;
    std::string GetName() const override;

protected:
    void ReadKind(ContentReader& r) override;
};

class HeroGift final : public GiftKind<HeroGift> {
public:
    static constexpr std::string_view kKind = "HeroGift";
    static constexpr const char* kBoardIntroduceHero = "BoardIntroduceHero";
    HeroID heroID = HeroID::none;
    void Use() const override;
    // Plays the hero's first voice.
    void Ping() const override;
    std::string GetGiftType() const override;
    // The hero's description and name; empty (logged) when the hero has no definition.
    std::string GetDescribe() const override;
    std::string GetName() const override;

protected:
    void ReadKind(ContentReader& r) override;
};

class PetGift final : public GiftKind<PetGift> {
public:
    static constexpr std::string_view kKind = "PetGift";
    PetID petID = PetID::none;
    void Use() const override;
    std::string GetGiftType() const override;
    // The pet's description and name; empty (logged) when the pet has no definition.
    std::string GetDescribe() const override;
    std::string GetName() const override;

protected:
    void ReadKind(ContentReader& r) override;
};

} // namespace lw
