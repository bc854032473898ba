#pragma once
// The Gorilla form's skill slot. The form has no skill of its own, so the
// slot refuses every use: CanAction is false (the button greys and no
// charge is spent for nothing) while the charges go on reloading. range 0,
// action() false; Action only raises actionStart.

#include "allies/heroes/Hero_ActiveSkill.h"
#include "platform/Templates.h"

namespace lw {

class Gorilla_ActiveSkill final : public Hero_ActiveSkill {
public:
    float range() const override { return 0; }
    bool action() const override { return false; }
    bool CanAction() const override { return false; }
    void Action(Vector3, UsedCallback) override {
        if (actionStart)
            actionStart();
    }

    static void Reflect(Fields<Gorilla_ActiveSkill>&) {}
};

} // namespace lw
