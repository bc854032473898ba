/*
 * Fills a reward panel from the values its caller passes and supplies the gift row routine that
 * other boards reuse. Setup takes over the gifts and keeps them, because Close goes through them
 * again to pick those that fly. Rows stay in a pool between showings, so each showing starts by
 * hiding the old ones.
 */
#include "meta/BoardRewardArena.h"

#include "data/GiftKinds.h"
#include "data/TextFormat.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "shell/AudioManager.h"
#include "shell/GiftGrant.h"
#include "shell/GiftPreview.h"
#include "shell/LanguageManager.h"
#include "shell/PoolingObject.h"

namespace lw {

void ShowArenaGifts(std::vector<ObjectHandle>& pools, GameObject* source, GameObject* parent,
                    const std::vector<std::unique_ptr<Gift>>& gifts) {
    // Done before the early return, so rows of the last showing vanish even when the source or
    // parent is missing.
    for (const ObjectHandle& h : pools)
        if (GameObject* o = h.Get())
            o->SetActive(false);
    if (!source || !parent)
        return;
    for (const auto& gift : gifts) {
        // Skipped before a row is taken, so a null gift leaves no empty row.
        if (!gift)
            continue;
        GameObject* row = PoolingObject::LookUpFromPool(pools, source);
        if (!row)
            continue;
        row->SetParent(parent, false);
        row->transform().SetLocalScale({1, 1, 1});
        row->transform().SetLocalPosition({0, 0, 0});
        if (GiftPreview* preview = row->GetComponent<GiftPreview>())
            preview->Setup(*gift);
    }
}

void BoardRewardArena::Awake() {
    if (!anim)
        anim = Handle<Animator>(gameObject()->GetComponent<Animator>());
}

void BoardRewardArena::Setup(int rank, int rankPlus, int top, std::vector<std::unique_ptr<Gift>> granted) {
    gameObject()->SetActive(true);
    const char* sound = rankPlus < 0 ? "rank_down" : "rank_up";
    // For rank 3 and rankPlus -1 state and sound are both "rank_down", and the new rank is 2. For
    // rankPlus 0 the state differs from the sound, which stays "rank_up".
    m_state = rankPlus > 0 ? "rank_up" : rankPlus < 0 ? "rank_down" : "rank_noChange";
    if (Animator* a = anim.Get())
        a->Play(m_state);
    PlaySound(sound);

    // From here on the member is the list to read, since the parameter has been moved from.
    gifts = std::move(granted);
    ShowArenaGifts(pools, giftItemSource.Get(), giftItemParent.Get(), gifts);

    if (Text* t = rankText.Get())
        t->text = ArenaRankName(rank + rankPlus);
    if (Text* t = describeText.Get())
        t->text = LanguageManager::GetTextFormat("notice_rewardArena",
                                                 {TextFormat::ColorTag(std::to_string(top), Color{0, 1, 0, 1})});
    if (Text* t = noticeText.Get())
        t->text = ArenaRankChangeText(rankPlus);
    for (auto [emblem, shown] : {std::pair{uiOld.Get(), rank}, std::pair{ui.Get(), rank + rankPlus}})
        if (emblem) {
            emblem->Active(true);
            emblem->Highlight(true);
            emblem->SetRank(shown);
        }
}

void BoardRewardArena::Close() {
    GiftFlights flights{true, true, true, false};
    for (const auto& gift : gifts) {
        if (!gift)
            continue;
        const std::string_view kind = gift->Kind();
        if (kind == GemGift::kKind || kind == CrystalGift::kKind || kind == BattlePassPointGift::kKind)
            GiftGrant::Fly(*gift, gameObject(), flights);
    }
    // Hidden last, after the flights have been given this object.
    gameObject()->SetActive(false);
}

void BoardRewardArena::PlaySound(std::string_view soundName) {
    AudioManager::PlaySoundStatic(soundName);
}

} // namespace lw
