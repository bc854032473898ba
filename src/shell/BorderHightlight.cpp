/*
 * Moves two objects round a closed path of corner points, each in its own endless coroutine
 * started by OnEnable. A coroutine takes its Target by value and keeps its own corner index and
 * end point, so the two share only `points` and `speed`, which are read again as they run.
 */
#include "shell/BorderHightlight.h"
#include "platform/JsonReader.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "shell/EngineEquality.h"

namespace lw {

bool FieldCodec<BorderHightlight::Target>::Read(const nlohmann::json& j, BorderHightlight::Target& out,
                                                const RefMap& refs) {
    if (!j.is_object())
        return false;
    // Keys left out keep the value `out` already had, while an unknown key fails the read.
    for (const auto& [k, v] : j.items()) {
        if (k == "target") {
            if (!FieldCodec<ObjectHandle>::Read(v, out.target, refs))
                return false;
        } else if (k == "startIndex") {
            int64_t n = 0;
            if (!v.is_number_integer() || !json_value::Whole(v, n, INT32_MIN, INT32_MAX))
                return false;
            out.startIndex = int(n);
        } else {
            return false;
        }
    }
    return true;
}

void BorderHightlight::Reflect(Fields<BorderHightlight>& f) {
    f.Field("points", &BorderHightlight::points)
        .Field("target1", &BorderHightlight::target1)
        .Field("target2", &BorderHightlight::target2)
        .Field("speed", &BorderHightlight::speed);
}

void BorderHightlight::OnEnable() {
    StartCoroutine(IEHighlight(target1));
    StartCoroutine(IEHighlight(target2));
}

Routine BorderHightlight::IEHighlight(Target t) {
    GameObject* corners = points.Get();
    GameObject* mover = t.target.Get();
    if (!corners || !mover || corners->childCount() == 0)
        co_return;
    int count = corners->childCount();
    // C++ % keeps the sign of the dividend, hence the added count. With 4 corners, -1 gives 3 and
    // 5 gives 1.
    int index = ((t.startIndex % count) + count) % count;
    Vector3 end = corners->GetChild(index)->transform().localPosition();
    mover->transform().SetLocalPosition(end);
    while (true) {
        // The objects may be destroyed and corners added or removed between frames. If the count
        // shrinks, `index` can lie beyond it, but it is used only after the modulo below, which
        // brings it back in range.
        corners = points.Get();
        mover = t.target.Get();
        if (!corners || !mover || corners->childCount() == 0)
            co_return;
        count = corners->childCount();
        // At most one round per frame: corners that all coincide must not hold the frame for ever.
        for (int hops = 0; hops < count && EngineEquality::Same(mover->transform().localPosition(), end); ++hops) {
            index = (index + 1) % count;
            end = corners->GetChild(index)->transform().localPosition();
        }
        Vector3 here = mover->transform().localPosition();
        Vector3 toEnd = end - here;
        float step = speed * 100 * Time::deltaTime();
        float distance = toEnd.Magnitude();
        // At speed 5 and a frame of 0.02 s the step is 10: from 40 away the mover covers a quarter
        // of the way, from 8 away it lands exactly on the corner and the other 2 units are
        // dropped. Landing exactly is what lets the next frame's comparison pick the next corner.
        mover->transform().SetLocalPosition(distance <= step || distance == 0 ? end : here + toEnd * (step / distance));
        co_await WaitNextFrame{};
    }
}

} // namespace lw
