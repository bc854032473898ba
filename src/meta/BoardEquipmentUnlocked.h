#pragma once
// The popup "BoardEquipmentUnlocked": the item a merge has just made.
// Setup shows it; Close (its button) hides the popup.
// Frame loop only.

#include "data/EquipmentRecord.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/EquipmentPreview.h"
#include "shell/IPopup.h"

namespace lw {

class BoardEquipmentUnlocked final : public Component, public IPopup {
public:
    static constexpr const char* kName = "BoardEquipmentUnlocked";

    Handle<EquipmentPreview> preview;

    void InitPopup() override {}
    void Setup(int key, const EquipmentRecord& item);
    void Close();

    static void Reflect(Fields<BoardEquipmentUnlocked>& f) { f.Field("preview", &BoardEquipmentUnlocked::preview); }
};

} // namespace lw
