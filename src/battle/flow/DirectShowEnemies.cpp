/*
 * Keeps one selected wave-call indicator and previews its enemies in a panel. Taps arrive at Show,
 * which updates g_selected, calls the wave on a second tap and passes the outcome to Setup. Setup
 * opens or closes the panel, fills the rows and sets the follower, and Place then keeps the panel
 * beside that follower after every frame. The selection is held outside the panel object, so Show
 * also works when Instance returns null.
 */
#include "battle/flow/DirectShowEnemies.h"

#include "battle/core/EnemyItem.h"
#include "battle/flow/Direct.h"
#include "battle/flow/DirectLine.h"
#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "data/EnemyData.h"
#include "data/EnemyDatabase.h"
#include "platform/GameObject.h"
#include "platform/SceneInstance.h"
#include "platform/ui/RectTransform.h"
#include "shell/PhaseInput.h"
#include "shell/PoolingManager.h"

#include <algorithm>

namespace lw {

namespace {

Handle<Direct> g_selected;

// A kind without a definition or stats counts as 0 health, so it sorts to the front of the rows.
float MaxHpOf(const EnemyDatabase* d) {
    const BaseData* data = d ? d->data.get() : nullptr;
    return data ? data->maxHp : 0.0f;
}

} // namespace

DirectShowEnemies* DirectShowEnemies::Instance() {
    return SceneInstance<DirectShowEnemies>::Get();
}

Direct* DirectShowEnemies::Selected() {
    return g_selected.Get();
}

void DirectShowEnemies::Awake() {
    SceneInstance<DirectShowEnemies>::Set(this);
    m_rect = Handle<RectTransform>(gameObject()->GetComponent<RectTransform>());
}

// A panel that was given an indicator before its Start stays open; otherwise it begins hidden.
void DirectShowEnemies::Start() {
    if (!direct)
        gameObject()->SetActive(false);
}

void DirectShowEnemies::OnDestroy() {
    // The handle reads null by now; clearing it keeps it from aliasing a
    // slot of a later engine.
    SceneInstance<DirectShowEnemies>::Clear(this);
    ForgetSelection();
}

void DirectShowEnemies::ForgetSelection() {
    g_selected.Reset();
}

void DirectShowEnemies::Show(Direct* selected) {
    Direct* before = g_selected.Get();
    if (before)
        before->Select(false);
    if (selected)
        selected->Select(true);
    if (selected != before) {
        g_selected = Handle<Direct>(selected);
    } else if (selected) {
        // Second tap on the same indicator: the calls above have just deselected and reselected
        // it, so it is deselected again here. The selection is dropped before the spawner runs,
        // and selected becomes null so that Setup below closes the panel.
        selected->Select(false);
        int bonus = selected->CollectBonus();
        g_selected.Reset();
        if (GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance())
            spawner->CallNextWave("player", bonus);
        selected = nullptr;
    }
    if (DirectShowEnemies* panel = Instance())
        panel->Setup(selected);
}

void DirectShowEnemies::Setup(Direct* selected) {
    direct = Handle<Direct>(selected);
    gameObject()->SetActive(selected != nullptr);
    if (GameObject* line = directLine.Get()) {
        if (selected) {
            line->SetActive(true);
        } else {
            line->SetActive(false);
            directLine.Reset();
        }
    }
    // Closing ends here; the rows stay in enemyItems until the next opening switches them off.
    if (!selected)
        return;

    for (const ObjectHandle& h : enemyItems)
        if (GameObject* o = h.Get())
            o->SetActive(false);
    enemyItems.clear();
    // Sorting a copy leaves the indicator's own list as it was, and the stable sort keeps kinds of
    // equal health in their given order.
    Direct::EnemyCounts kinds = selected->enemyDatas;
    std::stable_sort(kinds.begin(), kinds.end(),
                     [](const auto& a, const auto& b) { return MaxHpOf(a.first) < MaxHpOf(b.first); });
    if (GameObject* source = enemyItemSource.Get())
        for (const auto& [database, count] : kinds) {
            GameObject* row = PoolingManager::GetObjectPooled(source, enemyListTrans.Get());
            if (!row)
                continue;
            if (EnemyItem* item = row->GetComponent<EnemyItem>())
                item->Setup(database ? database->smallIcon : std::string(), count);
            enemyItems.push_back(ObjectHandle(row));
        }

    if (!directLine) {
        PoolingManager* pool = PoolingManager::Instance();
        if (pool && pool->FindSource("DirectLine"))
            if (GameObject* line = PoolingManager::GetObjectPooled("DirectLine")) {
                directLine = ObjectHandle(line);
                if (DirectLine* d = line->GetComponent<DirectLine>())
                    d->SetPath(selected->points);
            }
    }
    follower = ObjectHandle(selected->gameObject());
    // Without this the panel would stay at its old spot until the next LateUpdate.
    Place();
}

void DirectShowEnemies::Select() {
    if (GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance())
        spawner->CallNextWave("player", 0);
}

void DirectShowEnemies::Place() {
    GameObject* f = follower.Get();
    if (!f)
        return;
    const Vector3 p = f->transform().position();
    // Beside a side indicator, else above or below it toward the middle: the
    // HUD reaches only 3.6 up and down, so a top or bottom indicator lies
    // within 5 of the middle, and a panel placed on it would take the
    // second tap that calls the wave.
    Vector2 side{};
    if (p.x < -5)
        side = {1, 0};
    else if (p.x > 5)
        side = {-1, 0};
    else
        side = {0, p.y < 0 ? 1.0f : -1.0f};
    float width = 0, height = 0;
    if (RectTransform* r = m_rect.Get()) {
        Rect rect = r->rect();
        width = rect.width;
        height = rect.height;
    }
    // For an indicator at x = -8 and a panel 300 wide, side.x is 1 and the panel goes to -8 + (1.5
    // + 1) = -5.5, with y unchanged.
    transform().SetPosition({p.x + side.x * (width / 200 + 1), p.y + side.y * (height / 200 + 1), p.z});
}

void DirectShowEnemies::LateUpdate() {
    Place();
    if (!PhaseInput::IsTouchUp())
        return;
    // A touch ending on the indicator must not close the panel here: that would clear the
    // selection, and a second tap would count as a first one.
    Direct* selected = g_selected.Get();
    if (!selected || (!PhaseInput::IsPointerOverGameObject(selected->gameObject()) &&
                      !PhaseInput::IsPointerOverGameObject(gameObject())))
        Show(nullptr);
}

} // namespace lw
