#pragma once
// `lanewarden map-draw STAGE [--tournament] [--aspect 16:9|4:3] OUT.png`:
// draws a stage's map to a PNG without playing it, for the people who make
// stages. The battle scene is opened headless on a screen of the aspect and
// left at its opening view (no wave is called, nothing is stored); the
// picture then shows the whole battle field with
// - every road's lanes, arrows along its centre line in the walking
//   direction, its spawn (first waypoint) and exit (last waypoint);
// - every tower point with its name and the reach of the longest-reaching
//   level-1 tower kind (an ellipse, as the target finder measures it);
// - the hero points and the hero start point, the camera's bounds;
// - the walkable area's outlines and holes when the map has one, and its
//   obstacles (violet);
// - the opening view of that aspect, and over it the parts of the HUD that
//   cover the map there (HudCovers: with the wave-call indicators the
//   first wave shows): what lies outside them inside the view is the safe frame.
//
// Exit codes: 0 when the PNG is written; 1 when the pack is unsound, the
// stage does not exist, the battle does not come up or the file cannot be
// written; 2 for a wrong command line.

#include <string>
#include <vector>

namespace lw {

class MapDraw {
public:
    struct Aspect {
        const char* name;
        int width;
        int height;
    };
    // The screens the game is laid out for, widest first.
    static constexpr Aspect kAspects[] = {{"16:9", 1280, 720}, {"4:3", 960, 720}};
    // Runs the command on its words (after "map-draw").
    static int Run(const std::vector<std::string>& args);
};

} // namespace lw
