#pragma once
// The ziz's spawn: before any of its spawn hooks run, it rises. Init (called
// by whoever brings it in) stops the character animation's idle and run
// switching, plays stateApear once on track 0 with an empty animation after
// it; when stateApear completes the switching resumes and the ordinary spawn
// protocol runs (every spawn hook, then onObjectInited). Until then the unit
// has had no spawn hook: a ziz released onto a road walks with what its last
// life left it (0 hp on its first: it stands) until it has risen. Without
// the animation the protocol runs at once.

#include "battle/core/ObjectInit.h"
#include "platform/Handle.h"

#include <string>

namespace lw {

class BaseAnimate;

class Ziz_Apear final : public ObjectInit {
public:
    std::string stateApear;
    Handle<BaseAnimate> animate;

    void Init() override;
    bool appearing() const { return m_appearing; }

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Ziz_Apear>& f) {
        f.Field("initOnEnable", &Ziz_Apear::initOnEnable).Field("stateApear", &Ziz_Apear::stateApear);
    }

private:
    bool m_appearing = false;
};

} // namespace lw
