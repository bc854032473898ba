#pragma once
// An enemy that rises out of the ground when it comes: on its spawn hook its
// character animation stops switching between idle and run, stateApear plays
// once on track 0, and when that completes the switching resumes.

#include "battle/core/IObjectInit.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class BaseAnimate;

class Moss_Apear final : public Component, public IObjectInit {
public:
    std::string stateApear;
    Handle<BaseAnimate> animate;

    void Init() override;
    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Moss_Apear>& f) { f.Field("stateApear", &Moss_Apear::stateApear); }

private:
    bool m_appearing = false;
};

} // namespace lw
