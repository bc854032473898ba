/*
 * Runs one randomly drawn action after each approach and holds the base's attack open until that
 * action's routine stops. ApproachEnded starts the routine and raises m_waitAction, Update polls
 * it, and FinishAction closes the attack through EndAttack.
 */
#include "enemies/bosses/Pinett_Attack.h"

#include "enemies/bosses/BossBattle.h"
#include "enemies/bosses/Pinett.h"
#include "platform/GameObject.h"
#include "platform/Random.h"

namespace lw {

void Pinett_Attack::Awake() {
    Ally_Attack::Awake();
    std::vector<IPinettAction*> found;
    gameObject()->GetComponents<IPinettAction>(found);
    actions.clear();
    actions.reserve(found.size());
    for (IPinettAction* a : found)
        actions.emplace_back(a);
}

void Pinett_Attack::Init() {
    m_waitAction = false;
    m_action = {};
    Ally_Attack::Init();
}

void Pinett_Attack::OnDestroyObject() {
    m_waitAction = false;
    m_action = {};
    Ally_Attack::OnDestroyObject();
}

void Pinett_Attack::ApproachEnded() {
    m_action = {};
    if (!actions.empty())
        if (IPinettAction* action = actions[size_t(Random::Game().Range(0, int(actions.size())))].Get()) {
            RecordBossAction(Pinett::kBossName, action->actionName());
            m_action = action->Attack();
        }
    // An action whose routine is missing or already over ends the attack here, without waiting for
    // an Update.
    if (!m_action || !IsRunning(m_action)) {
        FinishAction();
        return;
    }
    m_waitAction = true;
}

void Pinett_Attack::FinishAction() {
    // The wait is dropped before EndAttack, so whatever the base does there finds no action
    // pending.
    m_waitAction = false;
    m_action = {};
    EndAttack();
}

void Pinett_Attack::Update() {
    Ally_Attack::Update();
    if (m_waitAction && !IsRunning(m_action))
        FinishAction();
}

} // namespace lw
