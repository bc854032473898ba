#pragma once
// The tutorial dragon's roars: from its first frame (Start), for as long as
// its object stays active, it waits a random time in [kMinWait, kMaxWait] s
// of game time (never none) and plays `voice`, over and over. Its first draw
// of the cosmetic random source comes at Start, so a dragon switched off
// before its first frame draws nothing.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class Ghidorad_Voices final : public Component {
public:
    static constexpr float kMinWait = 10;
    static constexpr float kMaxWait = 20;

    std::string voice = "ghidorad_voice";

    void Start() override;

    static void Reflect(Fields<Ghidorad_Voices>& f) { f.Field("voice", &Ghidorad_Voices::voice); }

private:
    Routine IEVoice();
};

} // namespace lw
