/*
 * Passes the map-wide strike to the scene's hand. OnDrop gives MagicHand a callback and switches
 * the item off; when the hand runs it, StrikeAll gathers the enemies and sends a pooled strike to
 * each. Enemies are therefore those found at the moment of the attack, not at the drop.
 */
#include "battle/items/ItemMagicHand.h"

#include "battle/items/IDelayedStrike.h"
#include "battle/items/ItemFinders.h"
#include "battle/items/MagicHand.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "shell/PoolingManager.h"

namespace lw {

void ItemMagicHand::Awake() {
    findTarget = Handle<ItemMagicHand_FindTarget>(gameObject()->GetComponent<ItemMagicHand_FindTarget>());
    m_targets.reserve(64);
}

void ItemMagicHand::OnDrop(Vector3 position) {
    MagicHand* hand = MagicHand::Instance();
    // Checked before SpendUse, because a refused drop must not cost a use.
    if (!hand) {
        OnCancel();
        return;
    }
    SpendUse(MapPoint(position));
    // The strike outlives this item, which goes back to its pool at once.
    m_targets.clear();
    Handle<ItemMagicHand> self(this);
    hand->Action([self] {
        if (ItemMagicHand* s = self.Get())
            s->StrikeAll();
    });
    gameObject()->SetActive(false);
}

void ItemMagicHand::StrikeAll() {
    GameObject* source = PoolSource(lightningSource);
    if (!source)
        return;
    m_targets.clear();
    if (ItemMagicHand_FindTarget* f = findTarget.Get())
        f->FindTargets(m_targets);
    for (GameObject* t : m_targets) {
        float delay = Random::Game().Range(0.0f, kMaxDelay);
        // A draw equal to the upper bound becomes 0, which keeps the delay at or above 0 and below
        // 0.5 s.
        if (delay >= kMaxDelay)
            delay = 0;
        GameObject* o = PoolingManager::GetObjectPooled(source, t->transform().position());
        IDelayedStrike* strike = o ? o->GetComponent<IDelayedStrike>() : nullptr;
        // A copy that cannot strike is switched off here, and the loop goes on with the next
        // enemy.
        if (!strike) {
            if (o)
                o->SetActive(false);
            continue;
        }
        strike->StrikeAfter(t, damager(), delay);
    }
}

} // namespace lw
