#pragma once
// A bar that fills over timeReborn seconds after each spawn of its form
// (rebornLoad shows t / timeReborn); it changes nothing else.

#include "battle/core/IObjectInit.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"

namespace lw {

class FariosArcher_BearReborn final : public Component, public IObjectInit {
public:
    Handle<Image> rebornLoad;
    float timeReborn = 10;

    void Init() override { m_t = 0; }
    void Update() override;

    static void Reflect(Fields<FariosArcher_BearReborn>& f) {
        f.Field("rebornLoad", &FariosArcher_BearReborn::rebornLoad)
            .Field("timeReborn", &FariosArcher_BearReborn::timeReborn);
    }

private:
    float m_t = 0;
};

} // namespace lw
