#include "enemies/Enemy_Tag.h"

#include "data/EnemyDatabase.h"
#include "enemies/Enemy_Data.h"
#include "platform/GameObject.h"

namespace lw {

void Enemy_Tag::Awake() {
    enemy_Data = Handle<Enemy_Data>(gameObject()->GetComponent<Enemy_Data>());
}

void Enemy_Tag::Init() {
    const Enemy_Data* d = enemy_Data.Get();
    enemyID = d && d->database ? d->database->enemyID : EnemyID::none;
    enemy = ObjectHandle(gameObject());
}

void Enemy_Tag::OnDestroy() {
    // The handle reads null by now when it named this object; clearing it
    // keeps it from aliasing a slot of a later engine.
    GameObject* published = enemy.Get();
    if (published && published != gameObject())
        return;
    enemyID = EnemyID::none;
    enemy = ObjectHandle();
}

} // namespace lw
