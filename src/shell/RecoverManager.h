#pragma once
// The start screen's restore button, offered only to a player who has not
// progressed yet (current stage 1) when the screen starts. Recover restores
// the cloud backup at once, without asking, under the busy overlay: success
// loads "GameMenu"; failure shows "notice_recoverFail". Presses while a
// restore is under way are ignored.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class RecoverManager final : public Component {
public:
    // The button shown or hidden; its own object when not set.
    ObjectHandle button;

    void Recover();
    bool recovering() const { return m_recovering; }

    void Start() override;

    static void Reflect(Fields<RecoverManager>& f) { f.Field("button", &RecoverManager::button); }

private:
    bool m_recovering = false;
};

} // namespace lw
