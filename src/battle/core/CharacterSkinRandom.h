#pragma once
// A random skin each time the unit is enabled: an index drawn uniformly from
// the cosmetic random source among `skins` (nothing when the list is empty).

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class SkeletonAnimation;

class CharacterSkinRandom : public Component {
public:
    std::vector<std::string> skins;
    Handle<SkeletonAnimation> skeletonAnimation;

    void Awake() override;
    void OnEnable() override;

    static void Reflect(Fields<CharacterSkinRandom>& f) { f.Field("skins", &CharacterSkinRandom::skins); }
};

} // namespace lw
