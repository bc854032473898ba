/*
 * Gathers the equipment pieces of a battle per hero and keeps the HUD button and its count in
 * step. AddEquipment files the piece, shows the button, then plays the animation and rewrites the
 * count; GetData and Target let others read the list and find the button.
 */
#include "battle/state/GamePlay_EquipmentCollection.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneInstance.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Text.h"

#include <string>

namespace lw {

GamePlay_EquipmentCollection* GamePlay_EquipmentCollection::Instance() {
    return SceneInstance<GamePlay_EquipmentCollection>::Get();
}

void GamePlay_EquipmentCollection::Awake() {
    SceneInstance<GamePlay_EquipmentCollection>::Set(this);
    // The animator is looked up on the count text's own object; without either, m_anim stays null
    // and the animation is skipped.
    if (Text* t = countText.Get())
        m_anim = Handle<Animator>(t->gameObject()->GetComponent<Animator>());
}

void GamePlay_EquipmentCollection::OnDestroy() {
    // The handle reads null by now; clearing it keeps it from aliasing a
    // slot of a later engine.
    SceneInstance<GamePlay_EquipmentCollection>::Clear(this);
}

void GamePlay_EquipmentCollection::AddEquipment(const HeroDatabase* heroDatabase, const EquipmentRecord& equipment) {
    GamePlay_EquipmentCollection* c = Instance();
    if (!LW_CHECK(c != nullptr))
        return;
    // A linear search over a vector keeps the heroes in the order of their first piece. They are
    // matched by pointer, not by content.
    auto it = c->m_inventory.begin();
    while (it != c->m_inventory.end() && it->first != heroDatabase)
        ++it;
    if (it == c->m_inventory.end()) {
        c->m_inventory.emplace_back(heroDatabase, std::vector<EquipmentRecord>());
        // emplace_back may reallocate and invalidates the old end iterator, so the new entry is
        // looked up again.
        it = c->m_inventory.end() - 1;
    }
    it->second.push_back(equipment);
    if (GameObject* b = c->buttonShowEquipment.Get())
        b->SetActive(true);
    // Counts pieces, not heroes: two heroes with 2 and 1 pieces show "x3".
    size_t total = 0;
    for (const auto& entry : c->m_inventory)
        total += entry.second.size();
    if (Animator* a = c->m_anim.Get())
        a->Play("Pop", 0);
    if (Text* t = c->countText.Get())
        t->text = total == 0 ? std::string() : "x" + std::to_string(total);
}

const GamePlay_EquipmentCollection::Inventory& GamePlay_EquipmentCollection::GetData() {
    // Static, so the returned reference stays valid without a collection. A reference to a real
    // inventory lasts only as long as its component.
    static const Inventory empty;
    GamePlay_EquipmentCollection* c = Instance();
    return c ? c->m_inventory : empty;
}

Transform* GamePlay_EquipmentCollection::Target() {
    GamePlay_EquipmentCollection* c = Instance();
    GameObject* b = c ? c->buttonShowEquipment.Get() : nullptr;
    return b ? &b->transform() : nullptr;
}

void GamePlay_EquipmentCollection::Show() {
    showAsked.Invoke();
}

} // namespace lw
