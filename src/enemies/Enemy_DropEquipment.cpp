/*
 * Decides whether a kill drops equipment and spreads the pieces over time. Start fixes the number
 * of pieces and subscribes to the knock-down; the handler rolls the chance, settles which hero the
 * drop is for and only sets counters; Update then works these off, one Pop at a time. Since the
 * pieces come from Update, a drop needs the enemy's object to go on running after the kill, and
 * Init discards what is left of it on a respawn.
 */
#include "enemies/Enemy_DropEquipment.h"

#include "battle/core/Base_Healthy.h"
#include "battle/core/IHeroData.h"
#include "battle/hud/EquipmentPop.h"
#include "battle/state/IBattleServices.h"
#include "data/EquipmentDatabase.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "data/ResourcesData.h"
#include "enemies/EnemyPoolSources.h"
#include "enemies/Enemy_Destroy.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "shell/PoolingManager.h"

#include <algorithm>
#include <string>

namespace lw {

void Enemy_DropEquipment::Awake() {
    base_Healthy = Handle<Base_Healthy>(gameObject()->GetComponent<Base_Healthy>());
    const BoxCollider2D* box = gameObject()->GetComponent<BoxCollider2D>();
    // A box 1.2 wide gives 0.6, so pieces scatter up to 0.6 sideways; with 0 they all appear at
    // the enemy's position.
    size = count.y < 2 || !box ? 0.f : box->size.x / 2;
}

void Enemy_DropEquipment::Start() {
    // Below the first stage no listener is added, so kills there never reach the roll. The flag
    // prevents a second subscription, which would roll twice for one kill.
    if (m_started || GameSetup::stageSelect < kFirstStage)
        return;
    m_started = true;
    // The upper bound of the integer draw is exclusive, hence the + 1: a count of (1, 3) draws
    // from 1 to 3. If count.y is below count.x, the inner max makes the result count.x.
    if (GameDatas::GetStarsStage(GameSetup::stageSelect, GameSetup::gameLevel) > 0)
        max = 1;
    else
        max = Random::Game().Range(int(count.x), std::max(int(count.x), int(count.y)) + 1);
    if (Base_Healthy* h = base_Healthy.Get()) {
        Handle<Enemy_DropEquipment> self(this);
        h->onKnockedDownByTaker.Add([self](Component* taker) {
            if (Enemy_DropEquipment* d = self.Get())
                d->OnKnockDownByTaker(taker);
        });
    }
}

void Enemy_DropEquipment::OnKnockDownByTaker(Component* taker) {
    if (!taker || !gameObject()->activeInHierarchy())
        return;
    const float chance = GameSetup::gameLevel == GameLevel::normal ? percentage * 0.4f : percentage;
    // With percentage 30 the normal difficulty compares 12 against the draw, so 0 to 11 succeed:
    // 12 chances in 100. The strict comparison makes 0 percent never drop and 100 always pass at
    // the harder levels.
    if (!(chance > float(Random::Game().Range(0, 100))))
        return;
    Component* killer = Enemy_Destroy::ResolveTaker(taker);
    if (!killer)
        return;
    const IHeroData* hero = killer->gameObject()->GetComponent<IHeroData>();
    if (!shareAllHero && !hero)
        return;
    // A null hero stands for a shared drop; the check above ensures that `hero` is set in the
    // other case.
    m_hero = shareAllHero ? nullptr : hero->heroDatabase();
    m_left = max;
    // No wait before the first piece: it pops at the next Update.
    m_wait = 0;
}

void Enemy_DropEquipment::Update() {
    if (m_left <= 0)
        return;
    m_wait -= Time::deltaTime();
    if (m_wait > 0)
        return;
    // Counted down before Pop, so a piece that cannot be made is still used up and the drop ends.
    // At most one piece pops per frame; three pieces take at least 0.4 s.
    --m_left;
    m_wait = kBetweenPieces;
    Pop();
}

void Enemy_DropEquipment::Pop() {
    const std::vector<EquipmentDatabase>& kinds = ResourcesData::GetEquipmentDatabases();
    GameObject* source = EnemyPoolSources::Get(equipmentPopSource);
    if (kinds.empty() || !source)
        return;
    // The kind is drawn from Random::Game, the scatter and the sound from Random::Cosmetic.
    const EquipmentDatabase& kind = kinds[size_t(Random::Game().Range(0, int(kinds.size())))];
    const float u = Random::Cosmetic().Range(-size, size);
    const float v = Random::Cosmetic().Range(-size, size);
    GameObject* pop = PoolingManager::GetObjectPooled(source, transform().position() + Vector3{u, 0.7f * v, 0.7f * v});
    if (EquipmentPop* p = pop ? pop->GetComponent<EquipmentPop>() : nullptr)
        p->Setup(m_hero, kind);
    BattleServices().PlaySound("equipment_pop_" + std::to_string(Random::Cosmetic().Range(1, 4)));
}

} // namespace lw
