#pragma once
// The quest button: shown from stage 5 on (current stage above 4).

#include "shell/UIActivate.h"

namespace lw {

class ButtonQuestActivate final : public UIActivate {
public:
    bool activate() const override;
};

} // namespace lw
