/*
 * Turns content entries into packs that point at shared gifts, and packs into separately owned
 * gifts carrying the pack's count. Lists go through the single-item methods, and what yields
 * nothing is left out.
 */
#include "data/GiftPack.h"

namespace lw {

std::unique_ptr<Gift> GiftPack::GetGift() const {
    if (!gift)
        return nullptr;
    std::unique_ptr<Gift> g = gift->CloneGift();
    g->count = count;
    return g;
}

std::optional<GiftPack> GiftPack::Read(ContentReader& r, const GiftLookup& lookup) {
    if (!r.IsObject())
        return std::nullopt;
    GiftPack p;
    std::string name;
    bool ok = r.Require("gift") && r.ReadName("gift", name);
    if (ok) {
        p.gift = lookup(name);
        if (!p.gift) {
            r.Fault("gift", "unknown gift '" + name + "'");
            ok = false;
        }
    }
    // Still runs after a gift fault, so one load can report problems with both members.
    r.Require("count");
    if (!r.Read("count", p.count, 1, kContentMaxAmount))
        ok = false;
    r.ReportUnknownMembers();
    if (!ok)
        return std::nullopt;
    return p;
}

std::vector<GiftPack> GiftPack::ReadList(ContentReader& r, std::string_view name, const GiftLookup& lookup) {
    std::vector<GiftPack> out;
    const Json* list = r.Array(name);
    if (!list)
        return out;
    for (size_t i = 0; i < list->size(); ++i) {
        ContentReader e = r.Element((*list)[i], name, i);
        // A rejected entry is dropped and the rest kept, so positions can shift: if entry 1 of
        // three fails, entry 2 lands at position 1.
        if (std::optional<GiftPack> p = Read(e, lookup))
            out.push_back(*p);
    }
    return out;
}

std::vector<std::unique_ptr<Gift>> GiftPack::GetGifts(const std::vector<GiftPack>& packs) {
    std::vector<std::unique_ptr<Gift>> out;
    out.reserve(packs.size());
    for (const GiftPack& p : packs)
        if (std::unique_ptr<Gift> g = p.GetGift())
            out.push_back(std::move(g));
    return out;
}

} // namespace lw
