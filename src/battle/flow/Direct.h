#pragma once
// One wave-call indicator on the HUD border: it sits at the border point
// nearest to its road's start, points an arrow at that start and fills down
// its countdown. A first tap selects it (the enemy preview opens), a second
// tap calls the wave early for a gold bonus.
//
// Contract
// - Pooled; DirectManager fills it (time, point, road, enemy counts, anchor).
// - The countdown runs in game time (a pause holds it); `progress` is the
//   share of the countdown left after the last frame.
// - Placement runs after the frame's updates: the border point nearest to
//   point(), kept 1.2 clear of the anchor on its side; the arrow turns to
//   the road's start and shows only when that is more than 0.5 away.
// - Bonus: 100 gold with more than 70% of the countdown left, 50 above 50%,
//   20 above 0%, 3 once it has run out.
// Frame loop only.

#include "data/MovementType.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"

#include <functional>
#include <utility>
#include <vector>

namespace lw {

class EnemyDatabase;
class GameObject;

class Direct final : public Component, public IPointerClickHandler {
public:
    using EnemyCounts = std::vector<std::pair<const EnemyDatabase*, int>>;

    ObjectHandle directionObj;
    ObjectHandle bodyObj;
    Handle<Image> load;
    ObjectHandle idleObj;
    ObjectHandle activeObj;

    std::function<Vector2()> point;
    float time = 0;
    float t = 0;
    float progress = 0;
    EnemyCounts enemyDatas;
    std::vector<Vector3> points;
    ObjectHandle transAnchor;
    Vector2 dirAnchor{};

    static int Bonus(float progress);

    void Select(bool selected);
    void Init() { Select(false); }
    void SetTime(float value);
    void SetPoint(std::function<Vector2()> value) { point = std::move(value); }
    void SetPath(std::vector<Vector3> value) { points = std::move(value); }
    void SetData(EnemyCounts value) { enemyDatas = std::move(value); }
    void SetType(MovementType) {}
    // Pays the early-call bonus for the countdown left; returns it.
    int CollectBonus();
    void TurnOff();

    void OnPointerClick(PointerEventData& e) override;
    void Update() override;
    void LateUpdate() override;

    static void Reflect(Fields<Direct>& f) {
        f.Field("directionObj", &Direct::directionObj)
            .Field("bodyObj", &Direct::bodyObj)
            .Field("load", &Direct::load)
            .Field("idleObj", &Direct::idleObj)
            .Field("activeObj", &Direct::activeObj)
            .Field("time", &Direct::time);
    }
};

} // namespace lw
