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

const std::string* ArenaHeroAvatar(HeroID hero, int skin) {
    const HeroDatabase* definition = ResourcesData::GetHeroDatabase(hero);
    if (!definition || definition->avatars.empty())
        return nullptr;
    if (skin < 0 || size_t(skin) >= definition->avatars.size())
        skin = 0;
    return &definition->avatars[size_t(skin)];
}

float ArenaRowY(int slot, float rowHeight, float spacing) {
    return -(rowHeight * 0.5f + (spacing + rowHeight) * float(slot));
}

void ArenaPlayerItem::Setup(int position, int marker, const ArenaBoardEntry& entry, int slot, float rowHeight,
                            float spacing) {
    ShowRankedPosition(rankIcon, rankText, position);
    if (rankPlusObjs.size() > 0)
        ArenaShow(rankPlusObjs[0], marker > 0);
    if (rankPlusObjs.size() > 1)
        ArenaShow(rankPlusObjs[1], marker < 0);

    ArenaSetText(nameText, entry.playerName);
    ShowRankedRun(waveText, timeText, entry.wave, entry.timeTicks);

    ShowRankedHeroes(herosUsedItems, entry.heroes);

    id = entry.id;
    mine = ShowRankedOwner(id, position, borderMineObj, backgrounds);
    ShowRankedBadges(avatar, vipIcon, entry.countryCode, entry.vipLevel, m_vipShown);

    size = rowHeight;
    index = slot;
    localY = ArenaRowY(slot, rowHeight, spacing);
    m_pin.Reset();
    OwnRowPin::Place(gameObject(), localY, false);
}

int ArenaPlayerItem::backgroundShown() const {
    return ShownIndex(backgrounds);
}

void ArenaPlayerItem::LateUpdate() {
    if (mine)
        m_pin.Follow(gameObject(), localY, size);
}

void ArenaPlayerItem::ShowProfile() {
    ShowRankedProfile(id);
}

void ArenaBarrierItem::Setup(int marker, int slot, float rowHeight, float spacing) {
    ArenaSetText(describe, ArenaRankChangeText(marker));
    ArenaShow(upObj, marker > 0);
    ArenaShow(downObj, marker < 0);
    if (RectTransform* rect = ArenaItemsRect(gameObject()))
        rect->anchoredPosition.y = ArenaRowY(slot, rowHeight, spacing);
}

} // namespace lw
