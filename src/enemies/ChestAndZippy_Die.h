#pragma once
// The liquid splashes of a chest's death: at every animation event of its
// skeleton, the first entry of `datas` whose eventDie is the event's name
// (if any) shows a pooled effect of `liquidSource` at the position of that
// entry's `pos`.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class BaseAnimate;

class ChestAndZippy_Die : public Component {
public:
    struct Data {
        std::string eventDie;
        ObjectHandle pos;
    };

    std::string liquidSource;
    std::vector<Data> datas;
    Handle<BaseAnimate> animate;

    // The splash for an event of that name.
    void OnEvent(std::string_view eventName);

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<ChestAndZippy_Die>& f) {
        f.Field("liquidSource", &ChestAndZippy_Die::liquidSource).Field("datas", &ChestAndZippy_Die::datas);
    }
};

// In templates an entry is {"eventDie": "splash1", "pos": "<path>"}.
template <> struct FieldCodec<ChestAndZippy_Die::Data> {
    static bool Read(const nlohmann::json& j, ChestAndZippy_Die::Data& out, const RefMap& refs);
    static void Copy(ChestAndZippy_Die::Data& d, const ChestAndZippy_Die::Data& s, const RefMap& refs) {
        d.eventDie = s.eventDie;
        FieldCodec<ObjectHandle>::Copy(d.pos, s.pos, refs);
    }
};

} // namespace lw
