/*
 * Keeps the rally point of a tower point and spreads its soldiers around it. The rally point is
 * first derived from the flag, a road or a default offset, and Start leaves it alone once
 * PlaceFlag or SetPointFlag has set it. Sort turns it into one place per soldier, handed over as a
 * walking order or as a stand point. SetPointFlag ties these together: it stores the goal, sorts
 * by force and may play a voice chosen by the towers on the point.
 */
#include "towers/TowerPoint_SoldierManager.h"

#include "battle/controls/SoldierGetMovement.h"
#include "battle/core/Base_Attack.h"
#include "battle/core/IMovement.h"
#include "battle/core/ISoldierUnit.h"
#include "battle/map/Map.h"
#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "shell/Extensions.h"
#include "towers/Tower.h"
#include "towers/TowerPoint.h"
#include "towers/Tower_Data.h"

#include <cmath>
#include <cstdio>

namespace lw {

namespace {

// Looks at the towers' data, not at the soldiers, so the answer holds even while no soldier is
// alive. A tower without data or database is passed over.
bool HoldsKind(const TowerPoint* point, TowerID id) {
    if (!point)
        return false;
    for (int i = 0; i < point->countTowers(); ++i)
        if (Tower* t = point->GetTower(i))
            if (const Tower_Data* d = t->tower_Data.Get(); d && d->database && d->database->towerID == id)
                return true;
    return false;
}

void PlayVoice(const char* format, int count) {
    char key[32];
    // Range leaves out its upper bound, hence count + 1: a count of 5 gives voices 1 to 5.
    std::snprintf(key, sizeof key, format, Random::Cosmetic().Range(1, count + 1));
    BattleServices().PlaySound(key);
}

} // namespace

void TowerPoint_SoldierManager::Awake() {
    towerPoint = Handle<TowerPoint>(gameObject()->GetComponent<TowerPoint>());
    pointSoldierFlag = GetRootPointFlag();
}

void TowerPoint_SoldierManager::Start() {
    // A point is placed after it wakes; its flag moved with it.
    if (!m_flagSet)
        pointSoldierFlag = GetRootPointFlag();
}

// Does not call Sort, so soldiers already in the list keep their orders until the next one.
void TowerPoint_SoldierManager::PlaceFlag(Vector3 position) {
    if (GameObject* flag = soldierFlag.Get())
        flag->transform().SetPosition(position);
    pointSoldierFlag = Extensions::ToPos2D(position);
    m_flagSet = true;
}

bool TowerPoint_SoldierManager::hasTrooper() const {
    return HoldsKind(towerPoint.Get(), TowerID::trooper);
}

bool TowerPoint_SoldierManager::hasAlien() const {
    return HoldsKind(towerPoint.Get(), TowerID::alien);
}

Vector3 TowerPoint_SoldierManager::GetRootPointFlag() const {
    if (GameObject* flag = soldierFlag.Get())
        return Extensions::ToPos2D(flag->transform().position());
    // Without a flag the squad holds the nearest road, or stands below the
    // point on a map without roads.
    Vector3 here = transform().position();
    Vector3 road = Map::GetCloserPoint(here);
    // Getting the point's own x and y back is read as there being no road.
    if (road.x != here.x || road.y != here.y)
        return road;
    return Extensions::ToPos2D(here + kDefaultFlagOffset);
}

Vector3 TowerPoint_SoldierManager::Place(int index, int count) const {
    if (count <= 0)
        return pointSoldierFlag;
    // Integer division drops the fraction: three soldiers stand at 0, 120 and 240 degrees, while
    // the second of seven gets 51. At 120 degrees the offset is about (-0.25, 0.30), as the 0.7
    // flattens the circle into an ellipse.
    int degrees = (360 * index) / count;
    float a = float(degrees) * 3.14159265358979f / 180.0f;
    float dx = 0.5f * std::cos(a);
    float dy = 0.5f * 0.7f * std::sin(a);
    return pointSoldierFlag + Vector3{dx, dy, dy};
}

void TowerPoint_SoldierManager::Sort(bool force) {
    // Empty handles count too, so a lost soldier leaves a gap in the ring and the others keep
    // their places until the list itself changes.
    int n = int(soldiers.size());
    for (int i = 0; i < n; ++i) {
        GameObject* soldier = soldiers[size_t(i)].Get();
        if (!soldier)
            continue;
        Vector3 place = Place(i, n);
        const Base_Attack* attack = soldier->GetComponent<Base_Attack>();
        bool fighting = attack && attack->target();
        if (force || !fighting) {
            if (IMovement* motor = soldier->GetComponent<IMovement>())
                motor->SetDestination(place, nullptr, 1);
        } else if (ISoldierUnit* unit = soldier->GetComponent<ISoldierUnit>()) {
            unit->SetStandPoint(place);
        }
    }
}

Vector3 TowerPoint_SoldierManager::rallyCenter() const {
    return transform().position();
}

float TowerPoint_SoldierManager::rallyRange() const {
    const TowerPoint* p = towerPoint.Get();
    return p ? p->range() : 0;
}

void TowerPoint_SoldierManager::SetPointFlag(Vector3 goal) {
    pointSoldierFlag = Extensions::ToPos2D(goal);
    m_flagSet = true;
    Sort(true);
    if (Random::Cosmetic().Range(0, 100) >= 50)
        return;
    // The two tests are independent: a point holding both kinds of tower plays two voices.
    if (hasTrooper())
        PlayVoice("soldier_voice%d", 5);
    if (hasAlien())
        PlayVoice("alien_voice%d", 3);
}

void TowerPoint_SoldierManager::ActiveRange(bool show) {
    if (TowerPoint* p = towerPoint.Get())
        p->ActiveRange(show);
}

void TowerPoint_SoldierManager::SelectSoldiers(bool selected) {
    for (const ObjectHandle& h : soldiers)
        if (GameObject* s = h.Get())
            if (SoldierGetMovement* source = s->GetComponent<SoldierGetMovement>())
                source->Ping(selected);
}

} // namespace lw
