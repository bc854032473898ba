#pragma once
// The check of a content pack: what `lanewarden content-check [DIR]` runs,
// what the game runs before it starts, and what CI runs on the shipped pack.
//
// A pack is sound when every file reads without a fault (see ContentReader
// and ContentLoader) and the whole holds together:
// - every identifier (hero, pet, enemy, tower, item, equipment kind, gift
//   name, stage number, VIP level) occurs at most once in its list, and
//   every hero, pet, tower kind, battle item and equipment kind of the game
//   has its definition;
// - the stage maps hold stages 1 to N in order, and the normal wave tables
//   and victory rewards at least N entries (tournament maps and tables
//   likewise); the VIP levels are 0 to M with none missing (M >= 1);
// - every wave group names a defined enemy, for which its stage's map has
//   a road of the enemy's way type and road type; the road a group names
//   (pathIndexNormal, pathIndexHard) is one of those, and every road a group
//   may take has lanes;
// - every map's roads and tower points lie inside its camera's bounds, and
//   no tower point stands on a road (nearer its centre line than its
//   radius) or within two tap radii of another point;
// - every stats record is of the kind its owner needs (the hero's kit
//   record, the pet's record, EnemyData, the tower kind's record), and the
//   per-skin, per-intrinsic, per-level and per-ability lists have their
//   lengths;
// - every object template a definition names exists under templates/;
// - the tournament prize tables of both kinds, the random-hero offer board
//   and the "SpriteAssets" library are there;
// - every other shipped file reads (ContentFiles: templates, sound and
//   music packs, localisation sheets, settings, skeletons), and every text
//   the content, the templates and the code look up is in every language
//   of the sheets.
// Each fault names its file and field. Frame loop only.

#include "data/ContentLoader.h"
#include "data/ContentReader.h"
#include "data/ResourcesData.h"

#include <string>
#include <vector>

namespace lw {

class ContentCheck {
public:
    // What a check covers. everyFile runs the template checker too, which
    // needs every component type of the game registered (the game's
    // registration functions, as `lanewarden content-check` does); a binary
    // that holds only part of the game (a test of the data layer) checks
    // the rest withoutTemplates, and a pack made for a test that has only
    // content/ and templates/ checks registryOnly.
    enum class Scope { everyFile, withoutTemplates, registryOnly };
    // Loads the pack under the assets root and checks it with every shipped
    // file (see ContentFiles); empty when sound.
    static std::vector<ContentFault> Run(Scope scope = Scope::everyFile);
    // The same for the assets folder `assetsDir` (holding content/ and
    // templates/); the assets root is restored afterwards.
    static std::vector<ContentFault> Run(const std::string& assetsDir, Scope scope = Scope::everyFile);
    // The checks of the whole pack on a loaded registry; faults are appended.
    static void CheckResources(const ResourcesData& resources, const ContentOrigins& origins,
                               std::vector<ContentFault>& faults);
};

} // namespace lw
