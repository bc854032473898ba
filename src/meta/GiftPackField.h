#pragma once
// Gift packs as template fields: {"gift": "<gift asset name>", "count": n}.
// The gift is looked up in the loaded content when the template is made; an
// unknown name or a count below 1 is a bad value (the field stays as it was
// and the template load names the place).

#include "data/GiftPack.h"
#include "data/ResourcesData.h"
#include "platform/Templates.h"

namespace lw {

template <> struct FieldCodec<GiftPack> {
    static bool Read(const nlohmann::json& j, GiftPack& out, const RefMap& refs) {
        if (!j.is_object())
            return false;
        auto gift = j.find("gift");
        auto count = j.find("count");
        if (gift == j.end() || !gift->is_string() || count == j.end())
            return false;
        int n = 0;
        if (!FieldCodec<int>::Read(*count, n, refs) || n < 1)
            return false;
        if (!refs.templateRoot)
            return true; // checking only: content may not be loaded yet
        const Gift* asset = ResourcesData::GetGift(gift->get<std::string>());
        if (!asset)
            return false;
        out.gift = asset;
        out.count = n;
        return true;
    }
    static void Copy(GiftPack& d, const GiftPack& s, const RefMap&) { d = s; }
};

} // namespace lw
