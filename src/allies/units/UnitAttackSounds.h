#pragma once
// The numbered hit sounds of the unit attack family, spelled out so that a
// blow builds no text.

#include <array>

namespace lw::unit_sounds {

inline constexpr std::array<const char*, 3> kSword = {"sword1", "sword2", "sword3"};
inline constexpr std::array<const char*, 2> kWukong = {"wukong_attack1", "wukong_attack2"};
inline constexpr std::array<const char*, 3> kGolem = {"golem_attack1", "golem_attack2", "golem_attack3"};

} // namespace lw::unit_sounds
