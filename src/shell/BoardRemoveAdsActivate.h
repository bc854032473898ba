#pragma once
// The remove-ads offer's button: shown while ads are not removed for ever
// and the current stage is above 2; checked again on RemoveAdsForeverChanged.

#include "shell/UIActivate.h"

namespace lw {

class BoardRemoveAdsActivate final : public UIActivate {
public:
    bool activate() const override;
    void Start() override;
};

} // namespace lw
