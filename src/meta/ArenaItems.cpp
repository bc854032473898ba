/*
 * Fills the arena list's rows: members and the separators between rank changes. A member row
 * leaves its common part to SetupRow and adds the promotion marks, the run and the heroes. A
 * separator places itself with ArenaRowY.
 */
#include "meta/ArenaItems.h"

#include "data/GameDatas.h"
#include "data/HeroDatabase.h"
#include "data/ResourcesData.h"
#include "data/TextFormat.h"
#include "meta/ArenaRankUI.h"
#include "meta/ArenaUi.h"
#include "meta/BoardProfilePlayer.h"
#include "meta/RankedRow.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/RectTransform.h"
#include "shell/Extensions.h"
#include "shell/LanguageManager.h"
#include "shell/PopupManager.h"

#include <algorithm>
#include <chrono>

namespace lw {
namespace {

RectTransform* ArenaItemsRect(GameObject* o) {
    return o ? o->GetComponent<RectTransform>() : nullptr;
}

} // namespace

// The result points into the hero definition's own list, so it must not outlive that definition.
// With 3 avatars, skin 3 or -1 gives the first one.
const std::string* ArenaHeroAvatar(HeroID hero, int skin) {
    const HeroDatabase* definition = ResourcesData::GetHeroDatabase(hero);
    if (!definition || definition->avatars.empty())
        return nullptr;
    if (skin < 0 || size_t(skin) >= definition->avatars.size())
        skin = 0;
    return &definition->avatars[size_t(skin)];
}

// Rows are placed by their centre, downwards from the top. With height 100 and spacing 10, slot 0
// lies at -50 and slot 2 at -(50 + 220) = -270.
float ArenaRowY(int slot, float rowHeight, float spacing) {
    return -(rowHeight * 0.5f + (spacing + rowHeight) * float(slot));
}

void ArenaPlayerItem::Setup(int position, int marker, const ArenaBoardEntry& entry, int slot, float rowHeight,
                            float spacing) {
    SetupRow(position, slot, entry.id, entry.playerName, entry.countryCode, entry.vipLevel, rowHeight, spacing);
    // Each mark is optional in the row's setup, hence the size checks. A marker of 0 hides both.
    if (rankPlusObjs.size() > 0)
        ArenaShow(rankPlusObjs[0], marker > 0);
    if (rankPlusObjs.size() > 1)
        ArenaShow(rankPlusObjs[1], marker < 0);
    ShowRankedRun(waveText, timeText, entry.wave, entry.timeTicks);
    ShowRankedHeroes(herosUsedItems, entry.heroes);
}

void ArenaBarrierItem::Setup(int marker, int slot, float rowHeight, float spacing) {
    ArenaSetText(describe, ArenaRankChangeText(marker));
    ArenaShow(upObj, marker > 0);
    ArenaShow(downObj, marker < 0);
    if (RectTransform* rect = ArenaItemsRect(gameObject()))
        rect->anchoredPosition.y = ArenaRowY(slot, rowHeight, spacing);
}

} // namespace lw
