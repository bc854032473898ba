/*
 * Turns skeleton events into splashes. Start hooks the animation, each event's name goes to
 * OnEvent, and the first matching entry of `datas` decides where the effect is spawned. The codec
 * reads those entries from template JSON.
 */
#include "enemies/ChestAndZippy_Die.h"

#include "platform/GameObject.h"
#include "platform/anim/SkeletonData.h"
#include "shell/BaseAnimate.h"
#include "towers/projectiles/ProjectileSources.h"

#include <algorithm>

namespace lw {

bool FieldCodec<ChestAndZippy_Die::Data>::Read(const nlohmann::json& j, ChestAndZippy_Die::Data& out,
                                               const RefMap& refs) {
    if (!j.is_object())
        return false;
    for (const auto& [k, v] : j.items()) {
        if (k == "eventDie") {
            if (!FieldCodec<std::string>::Read(v, out.eventDie, refs))
                return false;
        } else if (k == "pos") {
            if (!FieldCodec<ObjectHandle>::Read(v, out.pos, refs))
                return false;
        } else {
            // An unknown key fails the whole entry, so a misspelt name is refused and not ignored.
            return false;
        }
    }
    return true;
}

void ChestAndZippy_Die::Awake() {
    animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void ChestAndZippy_Die::Start() {
    if (BaseAnimate* a = animate.Get()) {
        Handle<ChestAndZippy_Die> self(this);
        a->AddEvent([self](TrackEntry&, const SkeletonEvent& e) {
            if (ChestAndZippy_Die* d = self.Get())
                d->OnEvent(e.name);
        });
    }
}

void ChestAndZippy_Die::OnEvent(std::string_view eventName) {
    auto entry = std::find_if(datas.begin(), datas.end(), [&](const Data& d) { return d.eventDie == eventName; });
    // Events of every clip arrive here unfiltered, so a name without an entry is an ordinary case.
    if (entry == datas.end() || liquidSource.empty())
        return;
    // An entry whose `pos` no longer resolves splashes at this object's own position.
    const GameObject* at = entry->pos.Get();
    ProjectileSources::Spawn(liquidSource, at ? at->transform().position() : transform().position());
}

} // namespace lw
