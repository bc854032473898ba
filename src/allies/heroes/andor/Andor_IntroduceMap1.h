#pragma once
// Andor's introduction on the first stage: at the first skeleton event
// named `eventShowPreview`, in normal mode on stage 1 only, the in-battle
// board "BoardIntroduceAndor" opens (once; later events do nothing).

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>
#include <string_view>

namespace lw {

class BaseAnimate;

class Andor_IntroduceMap1 : public Component {
public:
    static constexpr const char* kBoard = "BoardIntroduceAndor";

    std::string eventShowPreview;
    Handle<BaseAnimate> animate;
    bool show = false;

    void OnEvent(std::string_view event);
    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Andor_IntroduceMap1>& f) {
        f.Field("eventShowPreview", &Andor_IntroduceMap1::eventShowPreview);
    }
};

} // namespace lw
