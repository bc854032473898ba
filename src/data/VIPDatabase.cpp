/*
 * Describes one VIP level for display, tracks whether its reward was claimed, and reads it from
 * content. The benefit lines come from VipBenefit and the claimed flag lives in GameDatas under
 * the level number.
 */
#include "data/VIPDatabase.h"

#include "data/ContentTexts.h"
#include "data/EventDispatcher.h"
#include "data/GameDatas.h"
#include "data/VipBenefit.h"

#include <algorithm>

namespace lw {

std::string VIPDatabase::vipName() const {
    return ContentTexts::Key("VIP {0}", {std::to_string(level)});
}

std::vector<std::string> VIPDatabase::describes() const {
    std::vector<std::string> lines = VipBenefit::GetBenefit(level).GetDescribes();
    if (level <= 0)
        return lines;
    std::vector<std::string> below = VipBenefit::GetBenefit(level - 1).GetDescribes();
    std::vector<std::string> out;
    // Lines are compared as finished text, so a benefit that grew counts as new: level 7 lists the
    // item damage line again because 20 replaced 10. The shared no-benefit line drops out.
    for (std::string& line : lines)
        if (std::find(below.begin(), below.end(), line) == below.end())
            out.push_back(std::move(line));
    out.push_back(ContentTexts::Highlight(ContentTexts::Get("vip_includePrevios")));
    return out;
}

bool VIPDatabase::claimedReward() const {
    return GameDatas::GetClaimedRewardVIP(level);
}

void VIPDatabase::SetClaimedReward(bool value) const {
    // Stored before the event, so listeners read the new value.
    GameDatas::SetClaimedRewardVIP(level, value);
    EventDispatcher::PostEvent(EventID::VIPClaimed);
}

std::optional<VIPDatabase> VIPDatabase::Read(ContentReader& r, const GiftLookup& lookup) {
    if (!r.IsObject())
        return std::nullopt;
    VIPDatabase d;
    r.Require("level");
    r.Read("level", d.level, 0, 1000);
    r.ReadName("preview", d.preview);
    d.giftPacks = GiftPack::ReadList(r, "giftPacks", lookup);
    r.ReportUnknownMembers();
    return d;
}

} // namespace lw
