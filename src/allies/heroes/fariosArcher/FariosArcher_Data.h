#pragma once
// FariosArcher's stats: the hero data, and on stage 3 of the normal mode
// twice the maxHp and damage of his level and half its timeMainSkill, with
// the hp refilled to the doubled maximum. Any other stage or mode: the
// level's stats as they are.

#include "allies/heroes/Hero_Data.h"
#include "platform/Templates.h"

namespace lw {

class FariosArcher_Data final : public Hero_Data {
public:
    static constexpr int kBonusStage = 3;

    void KitInit() override;

    static void Reflect(Fields<FariosArcher_Data>& f) { ReflectBase(f); }
};

} // namespace lw
