#pragma once
// The shop's special offers: a set of pets offered together and a hero
// bundle, each bought with real money (Buy: one purchase at a time under the
// busy overlay, the grant stored first and run once by the purchase).
//
// SpecialPetItem: one pet per slot (the active SpecialPetReward cells under
// it, collected when it wakes), kept in "SpecialPetsID". When it starts, and
// when a pet of the stored set is unlocked by any means, the set is kept
// while none of its pets is unlocked, else a new one is drawn: one locked
// candidate per slot without repetition, or none (stored "[]") when fewer
// candidates than slots are locked; the cell shows only with a set. Buying
// unlocks every pet of the set as it stood at the purchase.
// SpecialShopItem: the hero's name and one preview per pack; buying grants
// every pack, then unlocks the hero; the gems, crystals and battle-pass
// points fly, other gifts pop.
// Frame loop only.

#include "data/GiftPack.h"
#include "data/HeroID.h"
#include "data/PetID.h"
#include "meta/GiftPackField.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <vector>

namespace lw {

class SpecialPetReward final : public Component {
public:
    Handle<Image> icon;
    Handle<Text> petName;

    void Setup(PetID pet);

    static void Reflect(Fields<SpecialPetReward>& f) {
        f.Field("icon", &SpecialPetReward::icon).Field("petName", &SpecialPetReward::petName);
    }
};

class SpecialPetItem final : public Component {
public:
    static constexpr const char* kProduct = "SpecialPets";

    std::vector<PetID> petDatabases;
    ObjectHandle body;
    std::vector<Handle<SpecialPetReward>> rewards;

    void Check();
    void Buy();
    bool buying() const { return m_buying; }
    void ClearBuying() { m_buying = false; }
    void Awake() override;
    void Start() override;

    static void Reflect(Fields<SpecialPetItem>& f) {
        f.Field("petDatabases", &SpecialPetItem::petDatabases).Field("body", &SpecialPetItem::body);
    }

private:
    void Generate();
    void Setup();

    bool m_buying = false;
};

class SpecialShopItem final : public Component {
public:
    static constexpr const char* kProduct = "HeroBundle";

    HeroID heroDatabase = HeroID::none;
    std::vector<GiftPack> giftPacks;
    ObjectHandle giftSource;
    ObjectHandle giftParent;
    Handle<Text> heroName;

    void Buy();
    bool buying() const { return m_buying; }
    void ClearBuying() { m_buying = false; }
    void Start() override;

    static void Reflect(Fields<SpecialShopItem>& f) {
        f.Field("heroDatabase", &SpecialShopItem::heroDatabase)
            .Field("giftPacks", &SpecialShopItem::giftPacks)
            .Field("giftSource", &SpecialShopItem::giftSource)
            .Field("giftParent", &SpecialShopItem::giftParent)
            .Field("heroName", &SpecialShopItem::heroName);
    }

private:
    std::vector<ObjectHandle> m_cells;
    bool m_buying = false;
};

} // namespace lw
