/*
 * Fires a salvo in two stages. Attack starts the clip and fixes one aim point per entry of datas;
 * the clip's events later launch the rockets one at a time. The two lists share their index, so an
 * entry's rocket finds its aim point at the same place in posFires.
 */
#include "enemies/bosses/MachineOctopusElement_Rocket.h"

#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/TrackEntry.h"
#include "towers/projectiles/ProjectileSources.h"
#include "towers/projectiles/RocketPointer.h"

#include <algorithm>

namespace lw {

void MachineOctopusElement_Rocket::Awake() {
    MachineOctopusElement::Awake();
    if (!findTarget)
        findTarget = Handle<MachineOctopusElement_Rocket_FindTarget>(
            gameObject()->GetComponent<MachineOctopusElement_Rocket_FindTarget>());
    // Entries already in datas are kept. With 3 names and 2 muzzles the loop stops at 2 entries,
    // and the third name launches nothing.
    if (datas.empty())
        for (size_t i = 0; i < std::min(m_eventNames.size(), m_posAttacks.size()); ++i)
            datas.push_back({m_eventNames[i], m_posAttacks[i]});
    posFires.reserve(datas.size());
    m_targets.reserve(Base_FindTarget::kReservedFound);
}

void MachineOctopusElement_Rocket::Attack() {
    ForceAttack(stateAttack);
    if (MachineOctopusElement_Rocket_FindTarget* finder = findTarget.Get())
        finder->FindTargets(m_targets);
    else
        m_targets.clear();
    posFires.clear();
    // Targets are used up before random points: with 5 entries and 2 targets, entries 0 and 1 aim
    // at the targets and entries 2 to 4 at random points.
    for (size_t i = 0; i < datas.size(); ++i) {
        if (!m_targets.empty()) {
            const size_t pick = size_t(Random::Game().Range(0, int(m_targets.size())));
            // The position is copied, so the aim point stays where the target stood during Attack,
            // even if it moves before the launch.
            posFires.push_back(m_targets[pick]->transform().position());
            m_targets.erase(m_targets.begin() + std::ptrdiff_t(pick));
        } else {
            const float x = Random::Game().Range(-8.0f, 0.0f);
            const float y = Random::Game().Range(-5.0f, 4.0f);
            posFires.push_back(Vector3{x, y, 0});
        }
    }
}

void MachineOctopusElement_Rocket::OnAttackEvent(TrackEntry& entry, const SkeletonEvent& event) {
    if (stateAttack.empty() || entry.animationName() != stateAttack)
        return;
    if (!eventExplosive.empty() && event.name == eventExplosive)
        BattleServices().PlaySound("explosive_type2");
    const auto it =
        std::find_if(datas.begin(), datas.end(), [&event](const Data& d) { return d.eventName == event.name; });
    const size_t k = size_t(it - datas.begin());
    // The size check covers an event that arrives while posFires holds no aim point for its entry,
    // such as before the first Attack.
    if (it == datas.end() || k >= posFires.size())
        return;
    const GameObject* muzzle = it->posAttack.Get();
    const Vector3 from = muzzle ? muzzle->transform().position() : transform().position();
    GameObject* shot = ProjectileSources::Spawn(rocketSource, Vector3{from.x, from.y, posFires[k].z});
    RocketPointer* rocket = shot ? shot->GetComponent<RocketPointer>() : nullptr;
    if (!rocket) {
        if (shot)
            shot->SetActive(false);
        return;
    }
    rocket->damager = Damager(damage);
    rocket->Range = kBlast;
    rocket->layerOpponent = layerOpponent;
    rocket->Fire(posFires[k]);
}

} // namespace lw
