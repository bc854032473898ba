/*
 * Keeps one borrowed pointer to the installed stage tutorial; Install replaces it and Instance
 * returns it, null included.
 */
#include "battle/flow/GamePlay_Tutorials_Map6.h"

namespace lw {

namespace {
GamePlay_Tutorials_Map6* g_tutorialsMap6 = nullptr;
} // namespace

GamePlay_Tutorials_Map6* GamePlay_Tutorials_Map6::Instance() {
    return g_tutorialsMap6;
}

void GamePlay_Tutorials_Map6::Install(GamePlay_Tutorials_Map6* tutorial) {
    g_tutorialsMap6 = tutorial;
}

} // namespace lw
