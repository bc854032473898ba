/*
 * Shows the wave-call indicators for the coming wave and starts the time-out that calls it
 * unprompted. CallDirect clears the old set, takes pooled Direct objects, fills them from the
 * roads, chains neighbours by anchors and places them. The indicators keep coming back to this
 * manager: MapToHud tells them where their road starts on the HUD and GetClosetPoint puts them on
 * the border outline. CallSos runs beside this with its own list of targets, so that a listed
 * target gets no second marker.
 */
#include "battle/flow/DirectManager.h"

#include "battle/core/Base_Healthy.h"
#include "battle/flow/DirectShowEnemies.h"
#include "battle/flow/DirectSos.h"
#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "battle/map/IEnemyMotor.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneInstance.h"
#include "platform/ui/CanvasGroup.h"
#include "shell/PoolingManager.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace lw {

namespace {

// Hides by alpha and input and leaves the object active, so its countdown and placement keep
// running. Showing an indicator that has no CanvasGroup adds none.
void DirectManagerConceal(Direct& d, bool concealed) {
    CanvasGroup* group = d.gameObject()->GetComponent<CanvasGroup>();
    if (!group) {
        if (!concealed)
            return;
        group = d.gameObject()->AddComponent<CanvasGroup>();
    }
    group->alpha = concealed ? 0.0f : 1.0f;
    group->blocksRaycasts = !concealed;
    group->interactable = !concealed;
}

// A stable sort that allocates nothing, for short lists.
template <class T, class Less> void InsertionSort(std::vector<T>& v, Less less) {
    for (size_t i = 1; i < v.size(); ++i)
        for (size_t j = i; j > 0 && less(v[j], v[j - 1]); --j)
            std::swap(v[j], v[j - 1]);
}

} // namespace

namespace {

Vector2 NearestOnSegment(Vector2 a, Vector2 b, Vector2 p) {
    Vector2 ab = b - a;
    float len2 = ab.SqrMagnitude();
    float t = len2 > 0 ? Mathf::Clamp01(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2) : 0.0f;
    return a + ab * t;
}

} // namespace

DirectManager* DirectManager::Instance() {
    return SceneInstance<DirectManager>::Get();
}

bool DirectManager::IsAction() {
    DirectManager* m = Instance();
    return m && m->action;
}

bool DirectManager::IsOutScreen(Vector3 position) {
    return std::fabs(position.y) > 9 || std::fabs(position.x) > 12;
}

void DirectManager::Awake() {
    SceneInstance<DirectManager>::Set(this);
    // The border is geometry only: as a live collider it would sit in the
    // physics world over the map and catch the map's taps and queries.
    if (PolygonCollider2D* polygon = bound.Get())
        polygon->SetEnabled(false);
}

void DirectManager::OnDestroy() {
    // The handle reads null by now; clearing it keeps it from aliasing a
    // slot of a later engine.
    SceneInstance<DirectManager>::Clear(this);
    DirectShowEnemies::ForgetSelection();
}

// Goes through screen pixels: the map camera projects the point and the HUD camera turns it back
// into its own world, so the result follows the map camera's pan and zoom. With either camera
// absent, x and y pass unchanged.
Vector2 DirectManager::MapToHud(Vector3 world) const {
    Camera* camMain = Camera::Find("main");
    Camera* camUI = Camera::Find("ui");
    if (!camMain || !camUI)
        return world.XY();
    return camUI->ScreenToWorldPoint(camMain->WorldToScreenPoint(world)).XY();
}

// Keeps the world outline until the collider, its transform version, its offset or its points
// change. The reference is to the shared buffer, which a later rebuild overwrites.
const std::vector<Vector2>& DirectManager::Outline(const PolygonCollider2D& polygon) const {
    const auto same = [](Vector2 a, Vector2 b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); };
    const uint64_t version = polygon.transform().worldVersion();
    if (!(m_outlineOf == bound) || m_outlineTransform != version || !same(m_outlineOffset, polygon.offset) ||
        !std::equal(m_outlinePoints.begin(), m_outlinePoints.end(), polygon.points.begin(), polygon.points.end(),
                    same)) {
        m_outline.clear();
        polygon.WorldPolygon(m_outline);
        m_outlineOf = bound;
        m_outlineTransform = version;
        m_outlineOffset = polygon.offset;
        m_outlinePoints = polygon.points;
    }
    return m_outline;
}

Vector3 DirectManager::GetClosetPoint(Vector3 point) const {
    PolygonCollider2D* polygon = bound.Get();
    if (!polygon)
        return {point.x, point.y, 0};
    const std::vector<Vector2>& outline = Outline(*polygon);
    if (outline.empty())
        return {point.x, point.y, 0};
    Vector2 p = point.XY();
    Vector2 best = outline.front();
    float bestDistance = std::numeric_limits<float>::max();
    const size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        // The modulo joins the last corner to the first, so the closing edge is tested too; on a
        // tie the earlier edge wins.
        Vector2 q = NearestOnSegment(outline[i], outline[(i + 1) % n], p);
        float d = (q - p).SqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = q;
        }
    }
    return {best.x, best.y, 0};
}

void DirectManager::ClearDirect() {
    action = false;
    // The time-out goes even when no indicator could be shown: a stale one
    // would call a later wave.
    if (m_timeout) {
        CancelInvoke(m_timeout);
        m_timeout = 0;
    }
    for (const Handle<Direct>& h : directObjs)
        if (Direct* d = h.Get())
            d->TurnOff();
    directObjs.clear();
}

void DirectManager::CallNextWave() {
    // This time-out has fired, so its id is dropped before the spawner runs; a later ClearDirect
    // then has nothing to cancel.
    m_timeout = 0;
    if (GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance())
        spawner->CallNextWave("timeout", 0);
}

void DirectManager::CallDirect(std::span<const DirectData> directDatas, bool waveStart) {
    ClearDirect();
    // A wave start doubles the wait: a duration of 15 gives 30, for both the time-out and the
    // indicators' countdown.
    const float c = waveStart ? duration * 2 : duration;
    action = true;
    if (m_timeout)
        CancelInvoke(m_timeout);
    m_timeout = Invoke([this] { CallNextWave(); }, c);

    std::vector<Placed>& topBottom = m_topBottom;
    std::vector<Placed>& side = m_side;
    topBottom.clear();
    side.clear();
    GameObject* source = directSource.Get();
    for (const DirectData& data : directDatas) {
        // The point callback reads the first lane point as well, so an empty lane must not get an
        // indicator.
        if (data.centreLane.empty())
            continue;
        const Vector3 h = data.centreLane.front();
        GameObject* o = source ? PoolingManager::GetObjectPooled(source, directParent.Get()) : nullptr;
        Direct* d = o ? o->GetComponent<Direct>() : nullptr;
        if (!d) {
            if (o)
                o->SetActive(false);
            LW_CHECK(source != nullptr && d != nullptr);
            continue;
        }
        directObjs.push_back(Handle<Direct>(d));
        // A pooled indicator keeps the look its last wave left it with.
        DirectManagerConceal(*d, m_concealed);
        d->Select(false);
        d->SetTime(c);
        // The indicator gets its own copy, which the callback below reads, so directDatas need not
        // outlive this call.
        d->points = data.centreLane;
        // The indicator's own road start, read through the indicator that
        // owns this callback (two pointers: no heap for the callback).
        d->point = [this, d] { return MapToHud(d->points.front()); };
        d->enemyDatas = data.enemies;
        // The first of a chain gets no anchor further down, so one left from an earlier wave would
        // push it aside.
        d->transAnchor.Reset();
        d->dirAnchor = {};
        // A start at (3, 7) belongs to the top and bottom chain; (12, 7) fails the x test and (3,
        // 2) the y test, so both go to the side chain.
        const bool topOrBottom = -10 < h.x && h.x < 10 && (h.y < -5 || h.y > 5);
        (topOrBottom ? topBottom : side).push_back({d, h});
    }
    // Stable orders of a handful of roads, sorted in place.
    InsertionSort(topBottom, [](const Placed& a, const Placed& b) { return a.start.x < b.start.x; });
    InsertionSort(side, [](const Placed& a, const Placed& b) { return a.start.y > b.start.y; });
    // Each indicator after the first is kept clear of the one before it, on the side chosen by
    // that one's start: starts at x -4 and 1 push the second right, starts at 3 and 6 push it
    // left.
    for (size_t i = 1; i < topBottom.size(); ++i) {
        topBottom[i].direct->transAnchor = ObjectHandle(topBottom[i - 1].direct->gameObject());
        topBottom[i].direct->dirAnchor = {topBottom[i - 1].start.x < 0 ? 1.0f : -1.0f, 0};
    }
    for (size_t i = 1; i < side.size(); ++i) {
        side[i].direct->transAnchor = ObjectHandle(side[i - 1].direct->gameObject());
        side[i].direct->dirAnchor = {0, side[i - 1].start.y < 0 ? 1.0f : -1.0f};
    }
    // Placed along each chain, so that every indicator is pushed off its
    // anchor's new place, not off where the pooled anchor stood last wave.
    for (const std::vector<Placed>* chain : {&topBottom, &side})
        for (const Placed& placed : *chain)
            placed.direct->LateUpdate();
}

void DirectManager::Conceal(bool concealed) {
    // Remembered, so indicators that CallDirect makes later start in the same state.
    m_concealed = concealed;
    for (const Handle<Direct>& h : directObjs)
        if (Direct* d = h.Get())
            DirectManagerConceal(*d, concealed);
}

void DirectManager::CallSos(GameObject* target, Vector3 pos) {
    if (!target || !IsOutScreen(pos))
        return;
    for (const ObjectHandle& h : targetsSos)
        if (h.Get() == target)
            return;
    GameObject* source = sosSource.Get();
    GameObject* o = source ? PoolingManager::GetObjectPooled(source, directParent.Get()) : nullptr;
    DirectSos* sos = o ? o->GetComponent<DirectSos>() : nullptr;
    if (!sos) {
        if (o)
            o->SetActive(false);
        return;
    }
    ObjectHandle targetHandle(target);
    targetsSos.push_back(targetHandle);
    // The callbacks hold handles and not pointers, because the target or this manager may be gone
    // when they run.
    Handle<DirectManager> self(this);
    sos->Setup(
        MapToHud(pos),
        [targetHandle] {
            // True while the target is active, alive and near the finish; without a Base_Healthy
            // the life test is skipped, without an IEnemyMotor the answer is false.
            GameObject* t = targetHandle.Get();
            if (!t || !t->activeInHierarchy())
                return false;
            if (Base_Healthy* healthy = t->GetComponent<Base_Healthy>(); healthy && !healthy->IsLife())
                return false;
            IEnemyMotor* motor = t->GetComponent<IEnemyMotor>();
            return motor && motor->IsNearFinishPoint();
        },
        [self, targetHandle] {
            // Until this runs the target cannot raise another marker; handles that have gone dead
            // are swept out along with it.
            if (DirectManager* m = self.Get())
                std::erase_if(m->targetsSos, [&](const ObjectHandle& h) { return h == targetHandle || !h; });
        });
}

} // namespace lw
