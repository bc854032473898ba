#pragma once
// The four pictures of a tower point; exactly the current state's is shown.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "towers/TowerState.h"

namespace lw {

class TowerPointState final : public Component {
public:
    ObjectHandle lockedObj;
    ObjectHandle freeObj;
    ObjectHandle buildedObj;
    ObjectHandle deactivateObj;

    void SetState(TowerState state);

    static void Reflect(Fields<TowerPointState>& f) {
        f.Field("lockedObj", &TowerPointState::lockedObj)
            .Field("freeObj", &TowerPointState::freeObj)
            .Field("buildedObj", &TowerPointState::buildedObj)
            .Field("deactivateObj", &TowerPointState::deactivateObj);
    }
};

} // namespace lw
