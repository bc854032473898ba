/*
 * Swaps the enemy for a randomly drawn successor at the shore, then shows the effect and retires
 * the old one.
 */
#include "enemies/Diver_Transform.h"

#include "enemies/EnemyShore.h"
#include "platform/GameObject.h"
#include "platform/Random.h"

namespace lw {

void Diver_Transform::OnShore() {
    if (dataTransforms.empty())
        return;
    const EnemyDatabase* data = dataTransforms[size_t(Random::Game().Range(0, int(dataTransforms.size())))];
    // Without a successor nothing else happens, so the diver is not retired unreplaced.
    if (!EnemyShore::Successor(gameObject(), data, "coastline"))
        return;
    EnemyShore::ShowEffect(effect, transform().position());
    const EnemyID kinds[] = {data->enemyID};
    EnemyShore::Retire(gameObject(), "coastline", kinds);
}

} // namespace lw
