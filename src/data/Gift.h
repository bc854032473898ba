#pragma once
// A reward item: gems, crystals, badges, battle-pass points, VIP points, a
// battle item, a hero or a pet, with a count. Every reward of the game is a
// list of gifts; using a gift credits it to the player data.
//
// Contract
// - The gift assets belong to the content registry and never change; the
//   reward tables hand out counted copies (CloneGift, then set count), and
//   callers change and use only those.
// - Callers grant a list by calling Use on each gift in list order.
// - GetGiftType is the key by which a combined view merges gifts: the
//   asset's name, followed by the hero, pet or item value name for those
//   kinds, so two gem assets of different names do not merge.
// - Frame loop only.

#include "data/ContentReader.h"

#include <memory>
#include <string>
#include <string_view>

namespace lw {

class Gift {
public:
    // The asset's name, by which reward packs name the gift.
    std::string name;
    // The amount; hero and pet gifts ignore it.
    int count = 0;
    // Object template of the preview picture.
    std::string prefabs;

    virtual ~Gift() = default;

    // A copy of the same kind, count and template.
    virtual std::unique_ptr<Gift> Clone() const = 0;
    // Credits the gift to the player.
    virtual void Use() const {}
    // A feedback effect when the gift is pointed out.
    virtual void Ping() const {}
    virtual std::string GetGiftType() const { return name; }
    virtual std::string GetDescribe() const = 0;
    virtual std::string GetName() const = 0;
    // The kind as content names it ("GemGift", "HeroGift", ...).
    virtual std::string_view Kind() const = 0;

    std::unique_ptr<Gift> CloneGift() const { return Clone(); }

    // A new gift of that kind; null for an unknown kind.
    static std::unique_ptr<Gift> Make(std::string_view kind);
    // Reads a gift asset: {"name", "kind", "count", "prefabs", and the
    // kind's own field}. Null when it has no known kind. Faults go to the reader.
    static std::unique_ptr<Gift> Read(ContentReader& r);

protected:
    Gift() = default;
    Gift(const Gift&) = default;
    Gift& operator=(const Gift&) = default;

    virtual void ReadKind(ContentReader&) {}
};

// Uses the gift and records "gift_used" {"gift" (its asset name), "count",
// "source" (what granted it: "victory", "ads_reward", a gift code, ...)}, so
// that the event log tells what a player was given. Every grant goes
// through here.
void UseGift(const Gift& gift, std::string_view source);

// The Clone and Kind of a concrete gift: Derived names itself in kKind.
template <class Derived> class GiftKind : public Gift {
public:
    std::unique_ptr<Gift> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    std::string_view Kind() const override { return Derived::kKind; }
};

} // namespace lw
