/*
 * Free functions that fill the parts of a ranked list's row and handle its taps. Handles are
 * resolved on each call and an empty one is skipped, so rows with different layouts can share
 * them. Apart from the caller's vipShown, they keep no state between calls.
 */
#include "meta/RankedRow.h"

#include "data/GameDatas.h"
#include "data/ResourcesData.h"
#include "data/TextFormat.h"
#include "meta/ArenaItems.h"
#include "meta/ArenaUi.h"
#include "meta/BoardProfilePlayer.h"
#include "online/AccountAPI.h"
#include "platform/GameObject.h"
#include "shell/Extensions.h"
#include "shell/GameNotice.h"
#include "shell/PopupManager.h"

#include <algorithm>
#include <chrono>
#include <string>

namespace lw {

void ShowRankedPosition(const Handle<ImageUI>& rankIcon, const Handle<Text>& rankText, int position) {
    const bool medal = position >= 1 && position <= 3;
    if (ImageUI* icon = rankIcon.Get()) {
        icon->gameObject()->SetActive(medal);
        if (medal)
            icon->SetIndex(position - 1);
    }
    if (Text* t = rankText.Get()) {
        t->gameObject()->SetActive(!medal);
        // Written even while a medal hides it, so the text matches the position in either case.
        t->text = std::to_string(position);
    }
}

bool ShowRankedOwner(std::string_view id, int position, const ObjectHandle& borderMineObj,
                     const std::vector<ObjectHandle>& backgrounds) {
    const std::optional<std::string> own = GameDatas::playerID();
    // A row with an empty id never counts as the player's own, whatever id is stored.
    const bool mine = !id.empty() && own && id == *own;
    ArenaShow(borderMineObj, mine);
    // The medal test comes first: the player's own row takes background 2 at position 2 and
    // background 0 at position 7, where another player's row takes 4.
    const int background = position >= 1 && position <= 3 ? position : (mine ? 0 : 4);
    for (size_t i = 0; i < backgrounds.size(); ++i)
        ArenaShow(backgrounds[i], int(i) == background);
    return mine;
}

void ShowRankedBadges(const Handle<ProfileAvatar>& avatar, const Handle<GameObjectRenderer>& vipIcon, int countryCode,
                      int vipLevel, int& vipShown) {
    if (ProfileAvatar* a = avatar.Get())
        a->SetNational(countryCode);
    // The level is recorded only when the icon exists, so a call without one does not mark the
    // preview as done. A caller's starting value must differ from every real level and from the
    // "none" value it passes, or the first call is skipped.
    if (GameObjectRenderer* vip = vipIcon.Get(); vip && vipShown != vipLevel) {
        const VIPDatabase* level = vipLevel >= 0 ? ResourcesData::GetVIPDatabase(vipLevel) : nullptr;
        vip->SetTemplate(level ? std::string_view(level->preview) : std::string_view());
        vipShown = vipLevel;
    }
}

void ShowRankedHeroes(const std::vector<Handle<ImageSprite>>& slots,
                      const std::vector<std::pair<HeroID, int>>& heroes) {
    for (size_t k = 0; k < slots.size(); ++k) {
        ImageSprite* slot = slots[k].Get();
        if (!slot)
            continue;
        // Null both for a slot past the end of the list and for a hero without an avatar, so one
        // test hides either.
        const std::string* sprite = k < heroes.size() ? ArenaHeroAvatar(heroes[k].first, heroes[k].second) : nullptr;
        slot->gameObject()->SetActive(sprite != nullptr);
        if (sprite)
            slot->Setup(*sprite);
    }
}

void ShowRankedRun(const Handle<Text>& waveText, const Handle<Text>& timeText, int wave, int64_t timeTicks) {
    ArenaSetText(waveText, TextFormat::Format("Wave: {0}", {std::to_string(wave)}));
    // Ticks are 100 ns each: 10,000,000 ticks become 1,000,000,000 ns, which is 1 s. Negative
    // values are raised to 0 before the multiplication.
    ArenaSetText(timeText, Extensions::GetDisplay(std::chrono::nanoseconds(std::max<int64_t>(0, timeTicks) * 100)));
}

void ShowRankedProfile(const std::string& id) {
    if (id.empty())
        return;
    if (BoardProfilePlayer* popup = PopupManager::OpenPopup<BoardProfilePlayer>(BoardProfilePlayer::kName))
        popup->Setup(id);
}

void BanRankedPlayer(const std::string& id) {
    if (id.empty() || !AccountAPI::IsAdmin())
        return;
    // The id is copied into the callback because the answer can come after the caller's string has
    // changed or gone.
    GameNotice::PushConfirm(
        "Ban this account?", [target = id] { AccountAPI::Ban(target); }, nullptr);
}

int ShownIndex(const std::vector<ObjectHandle>& objects) {
    // Tests the object's own switch, so a row inside a hidden list still reports its background.
    for (size_t i = 0; i < objects.size(); ++i)
        if (GameObject* o = objects[i].Get(); o && o->activeSelf())
            return int(i);
    return -1;
}

} // namespace lw
