#pragma once
// What the rows of the ranked lists (the arena's room, the leaderboards)
// show alike. Each does nothing for a part the row lacks. Frame loop only.

#include "data/HeroID.h"
#include "platform/Handle.h"
#include "platform/ui/Text.h"
#include "shell/GameObjectRenderer.h"
#include "shell/ImageSprite.h"
#include "shell/ImageUI.h"
#include "shell/ProfileAvatar.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lw {

// Positions 1 to 3 show the medal (sprite position - 1), later ones the number.
void ShowRankedPosition(const Handle<ImageUI>& rankIcon, const Handle<Text>& rankText, int position);

// Whether `id` is the player's: then the frame shows. Exactly one background
// shows: 1 to 3 for the medal positions, 0 for the own row from position 4
// on, 4 for every other row.
bool ShowRankedOwner(std::string_view id, int position, const ObjectHandle& borderMineObj,
                     const std::vector<ObjectHandle>& backgrounds);

// The avatar by its code and the VIP preview of the level (none below 0);
// `vipShown` keeps the level shown, so that an unchanged one is not rebuilt.
void ShowRankedBadges(const Handle<ProfileAvatar>& avatar, const Handle<GameObjectRenderer>& vipIcon, int countryCode,
                      int vipLevel, int& vipShown);

// Hero slot k shows hero k's avatar of its skin (ArenaHeroAvatar); a hero
// this build lacks hides its slot, and so do the slots beyond the heroes.
void ShowRankedHeroes(const std::vector<Handle<ImageSprite>>& slots, const std::vector<std::pair<HeroID, int>>& heroes);

// "Wave: {0}" and the run's time ("[d]hh:mm:ss"; a negative time shows 0).
void ShowRankedRun(const Handle<Text>& waveText, const Handle<Text>& timeText, int wave, int64_t timeTicks);

// A row's tap: "BoardProfilePlayer" for the player `id` (nothing for none).
void ShowRankedProfile(const std::string& id);

// A row's admin control: for an admin of "AccountSettings" only, asks "Ban
// this account?" and on OK bans `id` (the cloud decides; a refusal shows
// its notice).
void BanRankedPlayer(const std::string& id);

// The first of the objects that is switched on in itself, or -1.
int ShownIndex(const std::vector<ObjectHandle>& objects);

} // namespace lw
