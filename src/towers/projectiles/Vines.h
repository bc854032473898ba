#pragma once
// The vines drawn round a roped unit (the rope status's pooled effect).
//
// Contract
// - Install: stateInstall once on track 0; idleIndex a uniform index into
//   stateIdles (cosmetic random); that idle queued, looping, after the
//   install's length.
// - Remove: the remove clip of the chosen idle (stateRemoves[idleIndex])
//   once; the vines switch off when a clip named in stateRemoves
//   completes. Without a matching remove clip (or without clips) they
//   switch off at once.
// - The rope status installs them at a unit's first rope and removes them
//   at its last, so ropes that overlap show one set of vines.
// Frame loop only.

#include "battle/core/IVines.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/BaseAnimate.h"

#include <string>
#include <vector>

namespace lw {

class TrackEntry;

class Vines final : public Component, public IVines {
public:
    std::string stateInstall;
    std::vector<std::string> stateIdles;
    std::vector<std::string> stateRemoves;
    Handle<BaseAnimate> animate;
    int idleIndex = 0;

    void Install() override;
    void Remove() override;

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Vines>& f) {
        f.Field("stateInstall", &Vines::stateInstall)
            .Field("stateIdles", &Vines::stateIdles)
            .Field("stateRemoves", &Vines::stateRemoves)
            .Field("animate", &Vines::animate);
    }

private:
    void OnComplete(TrackEntry& entry);
    bool m_subscribed = false;
};

} // namespace lw
