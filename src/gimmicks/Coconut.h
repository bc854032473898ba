#pragma once
// A coconut palm of a map: it switches at random between its idle
// animations, one looping on track 0 for a random 5 to 15 s, for ever.
// Cosmetic (it draws from the cosmetic random source). Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class BaseAnimate;

class Coconut final : public Component {
public:
    static constexpr float kWaitMin = 5;
    static constexpr float kWaitMax = 15;

    std::vector<std::string> stateIdles;
    Handle<BaseAnimate> animate;

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Coconut>& f) {
        f.Field("stateIdles", &Coconut::stateIdles).Field("animate", &Coconut::animate);
    }

private:
    Routine IEIdle();
};

} // namespace lw
