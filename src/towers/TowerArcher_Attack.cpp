/*
 * Shoots with one soldier per attack, taken in turn from the group on the target's side. Awake
 * gathers both groups; Attack then picks the side from the target's depth, shows that group and
 * advances the shared index.
 */
#include "towers/TowerArcher_Attack.h"

#include "platform/GameObject.h"
#include "towers/SoldierArcher_Attack.h"

namespace lw {
namespace {

void Collect(GameObject* holder, std::vector<Handle<SoldierArcher_Attack>>& out) {
    out.clear();
    if (!holder)
        return;
    std::vector<SoldierArcher_Attack*> found;
    holder->GetComponentsInChildren<SoldierArcher_Attack>(found, true);
    for (SoldierArcher_Attack* s : found)
        out.push_back(Handle<SoldierArcher_Attack>(s));
}

} // namespace

void TowerArcher_Attack::Awake() {
    TowerElement_Attack::Awake();
    Collect(frontObj.Get(), soldiersFront);
    Collect(behindObj.Get(), soldiersBehind);
}

void TowerArcher_Attack::CaculateSoldiers(Vector3 position) {
    // Equal depth counts as behind: with the element at z 2, a target at 1.9 uses the front group
    // and one at 2 the other.
    m_behind = !(position.z < transform().position().z);
    if (GameObject* front = frontObj.Get())
        front->SetActive(!m_behind);
    if (GameObject* behind = behindObj.Get())
        behind->SetActive(m_behind);
}

void TowerArcher_Attack::Attack(GameObject* target) {
    if (!target)
        return;
    CaculateSoldiers(target->transform().position());
    const auto& group = soldiers();
    // Checked against the group just chosen, since the index may come from a longer one: 2 becomes
    // 0 in a group of two.
    if (soldierIndex > int(group.size()) - 1)
        soldierIndex = 0;
    if (group.empty())
        return;
    if (SoldierArcher_Attack* soldier = group[size_t(soldierIndex)].Get())
        soldier->Attack(target);
    // Advances even past an empty handle, so a soldier that is gone costs one attack and does not
    // block the turn.
    ++soldierIndex;
}

} // namespace lw
