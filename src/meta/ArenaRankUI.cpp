/*
 * Draws rank emblems, alone or as a row centred on one rank. ArenaRankSort gathers the emblems
 * under `body` in Awake, and SetRank then starts a routine that sets each one's lock, size and
 * sprite before moving the body. ArenaRankTitle shows a single emblem whose rank comes from its
 * parent's place among its siblings. Ranks count from 1, so list positions are shifted by one.
 */
#include "meta/ArenaRankUI.h"

#include "online/ArenaAPI.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/RectTransform.h"
#include "shell/LanguageManager.h"

#include <algorithm>

namespace lw {
std::string ArenaRankName(int rank) {
    return ArenaAPI::GetRankTex(ArenaSetup::ClampRank(rank));
}

std::string ArenaRankChangeText(int change) {
    return LanguageManager::GetText(change > 0   ? "arena_rank_increase"
                                    : change < 0 ? "arena_rank_decrease"
                                                 : "arena_rank_noChange");
}

void ArenaRankUI::Active(bool value) {
    if (GameObject* lock = lockObj.Get())
        lock->SetActive(!value);
}

void ArenaRankUI::Highlight(bool value) {
    const float scale = value ? 1.f : 0.5f;
    gameObject()->transform().SetLocalScale({scale, scale, 1});
}

void ArenaRankUI::SetRank(int rank) {
    if (sprites.empty())
        return;
    // With 5 sprites, rank 7 is shown as 5 and takes sprites[4]. The empty list was ruled out
    // above, since clamp needs an upper bound of at least 1.
    const int clamped = std::clamp(rank, 1, int(sprites.size()));
    if (clamped != rank)
        LW_LOG_WARN("arena: rank " + std::to_string(rank) + " has no emblem; rank " + std::to_string(clamped) +
                    " is shown");
    m_rank = clamped;
    for (const Handle<Image>& h : images)
        if (Image* image = h.Get()) {
            image->sprite = sprites[size_t(clamped - 1)];
            image->SetNativeSize();
        }
}

void ArenaRankSort::Awake() {
    arenaRankUIs.clear();
    if (GameObject* b = body.Get())
        for (GameObject* child : b->children())
            if (ArenaRankUI* ui = child->GetComponent<ArenaRankUI>())
                arenaRankUIs.emplace_back(ui);
}

void ArenaRankSort::SetRank(int rank) {
    // A routine still waiting for an earlier rank would otherwise move the body after the newer
    // request.
    StopCoroutine(m_update);
    m_update = StartCoroutine(IEUpdate(rank));
}

Routine ArenaRankSort::IEUpdate(int rank) {
    GameObject* centre = nullptr;
    for (size_t i = 0; i < arenaRankUIs.size(); ++i) {
        ArenaRankUI* ui = arenaRankUIs[i].Get();
        if (!ui)
            continue;
        // The rank comes from the position in the list, so a vanished emblem is skipped without
        // shifting the ranks of those after it.
        const int k = int(i) + 1;
        ui->Active(k <= rank);
        ui->Highlight(k == rank);
        ui->SetRank(k);
        if (k == rank) {
            centre = ui->gameObject();
            if (Text* t = rankText.Get())
                t->text = ArenaRankName(rank);
        }
    }
    // The emblem may be destroyed during the wait, so it is held by handle and looked up again
    // afterwards.
    ObjectHandle centreHandle(centre);
    co_await WaitEndOfFrame{};
    GameObject* b = body.Get();
    GameObject* c = centreHandle.Get();
    // A rank without an emblem in the list leaves no centre; the body then stays put and m_centred
    // keeps its value.
    if (!b || !c)
        co_return;
    RectTransform* bodyRect = b->GetComponent<RectTransform>();
    RectTransform* centreRect = c->GetComponent<RectTransform>();
    // The body moves opposite to the emblem's offset: an emblem at x = 240 puts the body at -240.
    // Only x changes.
    if (bodyRect && centreRect)
        bodyRect->anchoredPosition.x = -centreRect->anchoredPosition.x;
    m_centred = rank;
}

// The parent's sibling index counts from 0, so the first sibling gives rank 1. Reordering the
// siblings changes the rank, though Start reads it only once for display.
int ArenaRankTitle::rank() const {
    GameObject* parent = gameObject()->parent();
    return parent ? parent->GetSiblingIndex() + 1 : 1;
}

void ArenaRankTitle::Start() {
    const int r = rank();
    if (ArenaRankUI* emblem = ui.Get()) {
        emblem->Active(true);
        emblem->Highlight(true);
        emblem->SetRank(r);
    }
    if (Text* t = nameText.Get())
        t->text = ArenaRankName(r);
}

} // namespace lw
