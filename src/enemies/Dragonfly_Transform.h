#pragma once
// The dragonfly: it drops children while it flies and becomes another enemy
// at the shore.
//
// Contract
// - At the shore (Transform): nothing for a dead dragonfly; else it plays
//   stateTransform once on track 1 at speed 1 and stands (its motor's factor
//   x 0 while `action`) for the clip's length; then, still alive, the
//   successor dataTransform comes onto its road, lane and distance with the
//   dragonfly's hp (clamped to its own max) and the dragonfly is despawned:
//   the count is unchanged. Killed meanwhile, it leaves no successor.
// - Children: on every animation event of its skeleton, whatever its name
//   and clip, while the dragonfly is alive, one enemy drawn uniformly from
//   dataChilds comes onto its road, lane and distance with its current hp
//   (clamped), counted as one more enemy ("enemy_spawned" by "summon"). An
//   empty list drops nothing.
// - Init (spawn) ends a transformation under way.

#include "enemies/Enemy_Data.h"
#include "enemies/Enemy_ShoreWatch.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class BaseAnimate;

class Dragonfly_Transform : public Enemy_ShoreWatch {
public:
    const EnemyDatabase* dataTransform = nullptr;
    std::vector<const EnemyDatabase*> dataChilds;
    std::string stateTransform;
    Handle<BaseAnimate> animate;

    // stateTransform plays on track 1.
    bool action() const;
    bool canAction() const { return IsAlive(); }
    void Transform();
    void Init() override;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    static void Reflect(Fields<Dragonfly_Transform>& f) {
        f.Field("dataTransform", &Dragonfly_Transform::dataTransform)
            .Field("dataChilds", &Dragonfly_Transform::dataChilds)
            .Field("stateTransform", &Dragonfly_Transform::stateTransform);
    }

protected:
    void OnShore() override { Transform(); }

private:
    Routine IETransform();
    void DropChild();
    // The enemy of `data` on the dragonfly's road with its hp.
    GameObject* Release(const EnemyDatabase* data, std::string_view by);

    bool m_transforming = false;
    bool m_replace = false;
};

} // namespace lw
