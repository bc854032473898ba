/*
 * Turns a knock-down into its rewards and a timed removal. Awake finds the components and
 * subscribes two handlers: one pays the price, starts the death clip and reports the kill, the
 * other pays a hero's extra share. The sequence in m_death is then driven by Update and completed
 * in LateUpdate. Execution goes another way, removing the enemy directly without either handler's
 * gold.
 */
#include "enemies/Enemy_Destroy.h"

#include "battle/core/Base_Data.h"
#include "battle/core/Base_Healthy.h"
#include "battle/core/IHeroGoldBonus.h"
#include "battle/core/ITaker.h"
#include "battle/core/ObjectInit.h"
#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "battle/state/GamePlay_Data.h"
#include "battle/state/IBattleServices.h"
#include "data/EnemyData.h"
#include "data/GameSetup.h"
#include "enemies/EnemyDeath.h"
#include "enemies/Enemy_Data.h"
#include "platform/GameObject.h"
#include "shell/BaseAnimate.h"
#include "shell/PoolingManager.h"

namespace lw {

void Enemy_Destroy::Awake() {
    GameObject* o = gameObject();
    base_Healthy = Handle<Base_Healthy>(o->GetComponent<Base_Healthy>());
    base_Data = Handle<Base_Data>(o->GetComponent<Base_Data>());
    animate = Handle<BaseAnimate>(o->GetComponentInChildren<BaseAnimate>(true));
    Subscribe();
}

void Enemy_Destroy::Subscribe() {
    Base_Healthy* h = base_Healthy.Get();
    // Subscribing twice would pay the gold and report the kill twice for one death.
    if (!h || m_subscribed)
        return;
    m_subscribed = true;
    Handle<Enemy_Destroy> self(this);
    h->onKnockedDown.Add([self] {
        if (Enemy_Destroy* d = self.Get())
            d->OnKnockedDown();
    });
    h->onKnockedDownByTaker.Add([self](Component* taker) {
        if (Enemy_Destroy* d = self.Get())
            d->OnKnockDownByTaker(taker);
    });
}

Component* Enemy_Destroy::ResolveTaker(Component* taker) {
    if (!taker)
        return nullptr;
    // A shot's answer is returned even when it is null, so a shot whose shooter is gone is not
    // itself taken for the killer.
    if (const ITaker* shot = dynamic_cast<const ITaker*>(taker))
        return shot->taker();
    return taker;
}

int Enemy_Destroy::HeroBonus(Component* taker, int price) {
    Component* killer = ResolveTaker(taker);
    if (!killer)
        return 0;
    const IHeroGoldBonus* hero = killer->gameObject()->GetComponent<IHeroGoldBonus>();
    // The cast drops the fraction: a share of 0.15 on a price of 25 is 3.75 and pays 3.
    return hero ? int(hero->increasePecentageGoldFromKillEnemies() * float(price)) : 0;
}

void Enemy_Destroy::OnKnockedDown() {
    // The price comes from the working copy of the stats. Without stats the gold is 0, but the
    // death still plays and the kill is still reported, so the enemy does not stay in the count.
    const EnemyData* d = base_Data.Get() ? base_Data.Get()->current<EnemyData>() : nullptr;
    const int gold = d ? d->price : 0;
    GamePlay_Data::ChangeMoney(gold);
    if (GameSetup::gameMode == GameMode::normal && GameSetup::stageSelect <= 5)
        PoolingManager::GetObjectPooled("GoldPop", transform().position());
    const float length = EnemyDeath::PlayDeath(animate.Get(), stateDies, 2);
    EnemyDeath::PlayOneOf(sounds);
    // A death clip of 1 s gives a wait of 2.5 s before the fade.
    m_death.Start(length + kWaitAfterDeath);
    GamePlay_SpawnEnemies::EnemyKilled(gameObject(), gold);
}

void Enemy_Destroy::OnKnockDownByTaker(Component* taker) {
    const EnemyData* d = base_Data.Get() ? base_Data.Get()->current<EnemyData>() : nullptr;
    if (const int bonus = d ? HeroBonus(taker, d->price) : 0; bonus > 0)
        GamePlay_Data::ChangeMoney(bonus);
}

bool Enemy_Destroy::Execute() {
    if (!RemoveByExecution(gameObject()))
        return false;
    m_death.Stop();
    return true;
}

bool Enemy_Destroy::RemoveByExecution(GameObject* enemy) {
    // The boss check needs a definition: an enemy without Enemy_Data, or with no database set, is
    // treated as an ordinary one.
    const Enemy_Data* data = enemy->GetComponent<Enemy_Data>();
    if (data && data->database && data->database->boss)
        return false;
    return EnemyDeath::Execute(enemy, enemy->GetComponent<Base_Healthy>());
}

void Enemy_Destroy::Update() {
    m_death.Step(animate.Get());
}

void Enemy_Destroy::LateUpdate() {
    // Kept apart from Step so that the removal comes after the frame's Update calls and not in the
    // middle of them.
    m_death.Finish(gameObject(), animate.Get());
}

} // namespace lw
