/*
 * Builds gifts from content and grants them. Read takes the kind first, lets Make choose the
 * concrete class, fills the common fields and leaves the rest to that class's ReadKind. UseGift is
 * the granting side, recording the event before the credit.
 */
#include "data/Gift.h"

#include "data/GiftKinds.h"
#include "platform/EventLog.h"

namespace lw {

std::unique_ptr<Gift> Gift::Make(std::string_view kind) {
    if (kind == GemGift::kKind)
        return std::make_unique<GemGift>();
    if (kind == CrystalGift::kKind)
        return std::make_unique<CrystalGift>();
    if (kind == BadgesGift::kKind)
        return std::make_unique<BadgesGift>();
    if (kind == BattlePassPointGift::kKind)
        return std::make_unique<BattlePassPointGift>();
    if (kind == VipPointGift::kKind)
        return std::make_unique<VipPointGift>();
    if (kind == ItemGift::kKind)
        return std::make_unique<ItemGift>();
    if (kind == HeroGift::kKind)
        return std::make_unique<HeroGift>();
    if (kind == PetGift::kKind)
        return std::make_unique<PetGift>();
    // A new kind needs a branch above, or Read rejects its assets as unknown.
    return nullptr;
}

std::unique_ptr<Gift> Gift::Read(ContentReader& r) {
    if (!r.IsObject())
        return nullptr;
    std::string kind;
    if (!r.Require("kind") || !r.ReadText("kind", kind))
        return nullptr;
    std::unique_ptr<Gift> g = Make(kind);
    if (!g) {
        r.Fault("kind", "unknown gift kind '" + kind + "'");
        return nullptr;
    }
    // A missing name does not discard the gift: reading goes on and the object is still returned.
    if (r.Require("name"))
        r.ReadName("name", g->name);
    r.Read("count", g->count, 0, kContentMaxAmount);
    r.ReadName("prefabs", g->prefabs);
    g->ReadKind(r);
    // Comes after ReadKind, so the kind's own field has been read by then.
    r.ReportUnknownMembers();
    return g;
}

void UseGift(const Gift& gift, std::string_view source) {
    if (EventLog::Enabled())
        EventLog::Record("gift_used", {{"gift", gift.name}, {"count", gift.count}, {"source", source}});
    gift.Use();
}

} // namespace lw
