#pragma once
// Ally_AutoHeal moved down to the battle fighters floor, so that the bosses of
// src/enemies can build on it too; this header keeps the allies' includes.

#include "battle/fighters/Ally_AutoHeal.h"
