/*
 * Keeps no state of its own: activate() reads the stored flag and stage afresh, so stage 3 is the
 * first that can pass.
 */
#include "shell/BoardRemoveAdsActivate.h"

#include "data/GameDatas.h"

namespace lw {

bool BoardRemoveAdsActivate::activate() const {
    return !GameDatas::removeAdsForever() && GameDatas::StageCurrent() > 2;
}

void BoardRemoveAdsActivate::Start() {
    UIActivate::Start();
    SetupOn({EventID::RemoveAdsForeverChanged});
}

} // namespace lw
