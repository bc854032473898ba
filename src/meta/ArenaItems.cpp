#include "meta/ArenaItems.h"

#include "data/GameDatas.h"
#include "data/HeroDatabase.h"
#include "data/ResourcesData.h"
#include "data/TextFormat.h"
#include "meta/ArenaRankUI.h"
#include "meta/ArenaUi.h"
#include "meta/BoardProfilePlayer.h"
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
    const bool medal = position >= 1 && position <= 3;
    if (ImageUI* icon = rankIcon.Get()) {
        icon->gameObject()->SetActive(medal);
        if (medal)
            icon->SetIndex(position - 1);
    }
    if (Text* t = rankText.Get()) {
        t->gameObject()->SetActive(!medal);
        t->text = std::to_string(position);
    }
    if (rankPlusObjs.size() > 0)
        ArenaShow(rankPlusObjs[0], marker > 0);
    if (rankPlusObjs.size() > 1)
        ArenaShow(rankPlusObjs[1], marker < 0);

    ArenaSetText(nameText, entry.playerName);
    ArenaSetText(waveText, TextFormat::Format("Wave: {0}", {std::to_string(entry.wave)}));
    ArenaSetText(timeText,
                 Extensions::GetDisplay(std::chrono::nanoseconds(std::max<int64_t>(0, entry.timeTicks) * 100)));

    for (size_t k = 0; k < herosUsedItems.size(); ++k) {
        ImageSprite* slotImage = herosUsedItems[k].Get();
        if (!slotImage)
            continue;
        const std::string* sprite =
            k < entry.heroes.size() ? ArenaHeroAvatar(entry.heroes[k].first, entry.heroes[k].second) : nullptr;
        slotImage->gameObject()->SetActive(sprite != nullptr);
        if (sprite)
            slotImage->Setup(*sprite);
    }

    id = entry.id;
    const std::optional<std::string> own = GameDatas::playerID();
    mine = !id.empty() && own && id == *own;
    ArenaShow(borderMineObj, mine);
    const int background = medal ? position : (mine ? 0 : 4);
    for (size_t i = 0; i < backgrounds.size(); ++i)
        ArenaShow(backgrounds[i], int(i) == background);

    if (ProfileAvatar* a = avatar.Get())
        a->SetNational(entry.countryCode);
    if (GameObjectRenderer* vip = vipIcon.Get(); vip && m_vipShown != entry.vipLevel) {
        const VIPDatabase* level = entry.vipLevel >= 0 ? ResourcesData::GetVIPDatabase(entry.vipLevel) : nullptr;
        vip->SetTemplate(level ? std::string_view(level->preview) : std::string_view());
        m_vipShown = entry.vipLevel;
    }

    size = rowHeight;
    index = slot;
    localY = ArenaRowY(slot, rowHeight, spacing);
    m_pin.Reset();
    OwnRowPin::Place(gameObject(), localY, false);
}

int ArenaPlayerItem::backgroundShown() const {
    for (size_t i = 0; i < backgrounds.size(); ++i)
        if (GameObject* o = backgrounds[i].Get(); o && o->activeSelf())
            return int(i);
    return -1;
}

void ArenaPlayerItem::LateUpdate() {
    if (mine)
        m_pin.Follow(gameObject(), localY, size);
}

void ArenaPlayerItem::ShowProfile() {
    if (id.empty())
        return;
    if (BoardProfilePlayer* popup = PopupManager::OpenPopup<BoardProfilePlayer>(BoardProfilePlayer::kName))
        popup->Setup(id);
}

void ArenaBarrierItem::Setup(int marker, int slot, float rowHeight, float spacing) {
    ArenaSetText(describe, ArenaRankChangeText(marker));
    ArenaShow(upObj, marker > 0);
    ArenaShow(downObj, marker < 0);
    if (RectTransform* rect = ArenaItemsRect(gameObject()))
        rect->anchoredPosition.y = ArenaRowY(slot, rowHeight, spacing);
}

} // namespace lw
