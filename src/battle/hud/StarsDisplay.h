#pragma once
// The victory board's stars: hidden whenever shown, then counted in.
//
// Contract
// - OnEnable hides every star object.
// - Action() starts the count-in (real time): after 0.5 s each star object
//   in order is shown while its index is below `stars` (the sound "star",
//   then 0.4 s), the others hidden. countedIn() is true once the last star
//   is in (false again at the next Action).
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <vector>

namespace lw {

class StarsDisplay final : public Component {
public:
    static constexpr float kFirstWait = 0.5f;
    static constexpr float kStarWait = 0.4f;

    std::vector<ObjectHandle> starObjs;
    int stars = 0;

    void Action();
    int shown() const;
    bool countedIn() const { return m_countedIn; }

    void OnEnable() override;

    static void Reflect(Fields<StarsDisplay>& f) { f.Field("starObjs", &StarsDisplay::starObjs); }

private:
    Routine IEAction();

    bool m_countedIn = false;
};

} // namespace lw
