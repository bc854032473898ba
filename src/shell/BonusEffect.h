#pragma once
// The burst emitter of reward pops: emits one icon per frame, countSeed in
// all, around the start (a random offset of up to 0.5), each flying through
// a middle point `radius` away in a random direction to the target at a
// random speed in speedSeed and at a random uniform scale in `size`.
// Icons are made on demand under the emitter's object and reused, never
// destroyed.
//
// Contract
// - Each burst keeps its own arrival action: an icon runs the action of the
//   burst that emitted it, whatever bursts came after.
// - A burst's `release` runs once when the burst can no longer land: all
//   of its icons ended without one landing, the emitter was switched off,
//   or kReleaseSeconds of real time passed without a landing. The reward
//   effects use it to let go of the counters they hold.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lw {

struct DualValue {
    float value1 = 0;
    float value2 = 0;
};

// In templates: {"value1": a, "value2": b} or [a, b].
template <> struct FieldCodec<DualValue> {
    static bool Read(const nlohmann::json& j, DualValue& out, const RefMap&);
    static void Copy(DualValue& d, const DualValue& s, const RefMap&) { d = s; }
};

class BonusEffect final : public Component {
public:
    static constexpr float kReleaseSeconds = 5;
    // The side of an icon in canvas units before its scale.
    static constexpr float kIconSize = 48;

    float radius = 1;
    int countSeed = 50;
    DualValue speedSeed{5, 8};
    DualValue size{0.6f, 1};
    std::vector<ObjectHandle> listSeed;

    void Show(GameObject* start, GameObject* target, const std::string& iconBonus, std::function<void()> callBack,
              std::function<void()> release = {});

    void Awake() override;
    void OnDisable() override;

    static void Reflect(Fields<BonusEffect>& f) {
        f.Field("radius", &BonusEffect::radius)
            .Field("countSeed", &BonusEffect::countSeed)
            .Field("speedSeed", &BonusEffect::speedSeed)
            .Field("size", &BonusEffect::size);
    }

private:
    struct Burst {
        std::function<void()> onEnd;
        std::function<void()> release;
        int inFlight = 0;
        bool emitting = true;
        bool landed = false;
        bool released = false;
    };

    Routine IEBurst(ObjectHandle start, ObjectHandle target, std::string icon, std::shared_ptr<Burst> burst);
    Routine IERelease(std::shared_ptr<Burst> burst);
    GameObject* TakeIcon();
    static void Release(Burst& burst);

    ObjectHandle m_allSeed;
    std::vector<std::shared_ptr<Burst>> m_bursts;
};

} // namespace lw
