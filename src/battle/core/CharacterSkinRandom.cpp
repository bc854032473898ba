/*
 * Picks a skin at each enable, using the skeleton handle cached in Awake.
 */
#include "battle/core/CharacterSkinRandom.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/anim/SkeletonAnimation.h"

namespace lw {

void CharacterSkinRandom::Awake() {
    skeletonAnimation = Handle<SkeletonAnimation>(gameObject()->GetComponent<SkeletonAnimation>());
}

void CharacterSkinRandom::OnEnable() {
    SkeletonAnimation* s = skeletonAnimation.Get();
    if (!s || skins.empty())
        return;
    // The result indexes the list directly, so the upper bound must be exclusive; the check above
    // rules out an empty range.
    int index = Random::Cosmetic().Range(0, int(skins.size()));
    s->skeleton().SetSkin(skins[size_t(index)]);
}

} // namespace lw
