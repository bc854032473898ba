#pragma once
// The menu's total-stars label: the player's stars as a decimal number,
// written when it starts (it does not refresh afterwards).

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/ui/Text.h"

namespace lw {

class Star final : public Component {
public:
    void Setup();
    void Awake() override;
    void Start() override { Setup(); }

private:
    Handle<Text> m_text;
};

} // namespace lw
