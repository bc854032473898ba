#pragma once
// Rich-text inline sprite tags for the icons that texts show (currencies,
// stars, the clock). Texts insert them where a localised pattern has a
// placeholder for an icon.

#include <string>
#include <string_view>

namespace lw {

class TextIcon {
public:
    // The renderer's inline sprite tag for a sprite name.
    static std::string Tag(std::string_view spriteName) { return "<sprite name=\"" + std::string(spriteName) + "\">"; }

    static inline const std::string gem = Tag("gem");
    static inline const std::string crystal = Tag("crystal");
    static inline const std::string gemLarge = Tag("gemLarge");
    static inline const std::string crystalLarge = Tag("crystalLarge");
    static inline const std::string star = Tag("star");
    static inline const std::string upgradePoint = Tag("upgrade_point");
    static inline const std::string battlePassPoint = Tag("battlePassPoint");
    static inline const std::string oclock = Tag("oclock");
    static inline const std::string gold = Tag("gold");
    static inline const std::string vipPoint = Tag("vipPoint");
    static inline const std::string noAds = Tag("noAds");
    static inline const std::string person = Tag("person");
};

} // namespace lw
