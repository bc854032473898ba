/*
 * Runs one building site from the first tap to the sale. A tap opens a ring; Build takes a pooled
 * tower and starts the IEBuild routine, which puts it on the stack, fills the progress bar and
 * ends in CompleteBuild, where the tower gets its bonus and starts work. The stack m_towers is the
 * shared state: range, cost, centre and hints are computed from it on request. m_building and
 * m_buildingTower mark the unfinished tower, so whatever ends a build has to reset both. Changes
 * to the stack or its multipliers are followed by UpdateRange and ForceHintUpgrade to keep the
 * displays current.
 */
#include "towers/TowerPoint.h"

#include "battle/state/GamePlay_Data.h"
#include "battle/state/IBattleServices.h"
#include "data/GameSetup.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "shell/GameDebug.h"
#include "shell/PoolingManager.h"
#include "shell/RangeDrawer.h"
#include "towers/BuildProcess.h"
#include "towers/Tower.h"
#include "towers/TowerBuilderTable.h"
#include "towers/TowerDeactive.h"
#include "towers/TowerPointManager.h"
#include "towers/TowerPointRange.h"
#include "towers/TowerPointRangeScaler.h"
#include "towers/TowerPointState.h"
#include "towers/TowerPoint_HellFire.h"
#include "towers/TowerUpgraderTable.h"
#include "towers/Tower_Ability.h"
#include "towers/Tower_Data.h"

#include <algorithm>

namespace lw {

namespace {
// Height above the top tower's rest position, used for both the progress bar and the hell-fire
// hint.
constexpr float kBarHeight = 1.2f;
constexpr float kBuildEffectRise = 0.5f;
} // namespace

void TowerPoint::Reflect(Fields<TowerPoint>& f) {
    f.Field("towerParent", &TowerPoint::towerParent)
        .Field("buildProcess", &TowerPoint::buildProcess)
        .Field("towerPointRange", &TowerPoint::towerPointRange)
        .Field("nextRangeDrawer", &TowerPoint::nextRangeDrawer)
        .Field("rangeScaler", &TowerPoint::rangeScaler)
        .Field("upgradeHint", &TowerPoint::upgradeHint)
        .Field("hellFireHint", &TowerPoint::hellFireHint)
        .Field("disableOnHellMode", &TowerPoint::disableOnHellMode)
        .Field("lockSell", &TowerPoint::lockSell)
        .Field("towersLocked", &TowerPoint::towersLocked)
        .Field("height", &TowerPoint::height);
}

void TowerPoint::Awake() {
    m_towers.reserve(kMaxTowers);
    towerPointState = Handle<TowerPointState>(gameObject()->GetComponentInChildren<TowerPointState>(true));
    towerPoint_HellFire = Handle<TowerPoint_HellFire>(gameObject()->GetComponent<TowerPoint_HellFire>());
    // With no holder assigned, the towers hang on the point itself.
    if (!towerParent.Get())
        towerParent = ObjectHandle(gameObject());
}

void TowerPoint::Start() {
    SetState(TowerState::free);
    // Comes second so that a disabled point ends up with the deactivated picture instead of the
    // free one.
    if (disable())
        SetState(TowerState::deactivate);
    UpdateRange();
    // Outside a battle there is no gold to follow.
    if (GamePlay_Data* data = GamePlay_Data::Instance())
        data->onMoneyChanged.Add<&TowerPoint::OnMoneyChanged>(this);
    ForceHintUpgrade();
}

void TowerPoint::OnDestroy() {
    // Both rings refer to the selected point, so they must let go of this one before it is gone.
    if (TowerBuilderTable::IsSelecting(this))
        TowerBuilderTable::SetTowerPoint(nullptr);
    if (TowerUpgraderTable::IsSelecting(this))
        TowerUpgraderTable::SetTowerPoint(nullptr);
}

void TowerPoint::Update() {
    if (GameDebug::Available() && Input::GetKeyDown("space"))
        Deactivate(kDeveloperDeactivateTime, "TowerDeactivate_Burn");
}

void TowerPoint::OnMoneyChanged(int) {
    ForceHintUpgrade();
}

GameObject* TowerPoint::parentOfTowers() const {
    GameObject* p = towerParent.Get();
    return p ? p : gameObject();
}

Tower* TowerPoint::GetTower(int index) const {
    if (index < 0 || index >= int(m_towers.size()))
        return nullptr;
    // The handle can be empty even for a valid index, so callers test the result in either case.
    return m_towers[size_t(index)].Get();
}

bool TowerPoint::Holds(const Tower* tower) const {
    if (!tower)
        return false;
    for (const Handle<Tower>& h : m_towers)
        if (h.Get() == tower)
            return true;
    return false;
}

Vector3 TowerPoint::RestPosition(int index) const {
    // With the default height 0.6 the bottom tower rests at (0, 0, 0) and the upper one at (0,
    // 0.6, -0.001); the small z step keeps their depths apart.
    return {0, height * float(index), -0.001f * float(index)};
}

Vector3 TowerPoint::center() const {
    Vector3 p = transform().position();
    // Half the stack's height above the point: two towers of height 0.6 give y + 0.6, an empty
    // point gives its own position.
    return {p.x, p.y + height * float(countTowers()) * 0.5f, p.z};
}

float TowerPoint::range() const {
    float best = 0;
    for (const Handle<Tower>& h : m_towers)
        if (const Tower* t = h.Get())
            best = std::max(best, t->range());
    // The multiplier applies to the best tower only after the comparison: ranges 2 and 3 with
    // xRange 1.5 give 4.5.
    return best * ability.xRange;
}

int TowerPoint::cost() const {
    int total = 0;
    for (const Handle<Tower>& h : m_towers)
        if (const Tower* t = h.Get())
            total += t->cost();
    return total;
}

int TowerPoint::costSell() const {
    // The cast drops the fraction: a cost of 75 gives 37.5 and so sells for 37.
    return int(float(cost()) * 0.5f);
}

float TowerPoint::timeBuild() {
    return GameSetup::gameMode == GameMode::normal && GameSetup::stageSelect == 1 ? 0.f : 1.f;
}

bool TowerPoint::disable() const {
    return GameSetup::gameMode == GameMode::normal && GameSetup::gameLevel == GameLevel::hard && disableOnHellMode;
}

Tower* TowerPoint::Build(const TowerDatabase& database) {
    if (m_building)
        if (Tower* running = m_buildingTower.Get()) {
            // The routine is stopped before the tower is completed by hand; left running, it would
            // reach its own end and complete the same tower a second time.
            StopCoroutine(m_build);
            m_build = {};
            CompleteBuild(running);
        }
    // A tower under construction is already in the stack and counts here, so the limit covers
    // built and unbuilt towers alike.
    if (countTowers() >= kMaxTowers || !gameObject()->activeInHierarchy())
        return nullptr;
    GameObject* source = TowerPointManager::GetTowerSource(database);
    GameObject* made = source ? PoolingManager::GetObjectPooled(source, parentOfTowers()) : nullptr;
    Tower* tower = made ? made->GetComponent<Tower>() : nullptr;
    if (!tower) {
        // The pooled object turned out to have no Tower, so it is switched off and not left
        // visible under the holder.
        if (made)
            made->SetActive(false);
        return nullptr;
    }
    if (Tower_Data* d = made->GetComponent<Tower_Data>())
        d->database = &database;
    made->SetAsFirstSibling();
    BuildTower(tower, timeBuild());
    return tower;
}

void TowerPoint::BuildTower(Tower* tower, float time) {
    // Ends whatever build is still running without completing it. Build has already finished its
    // predecessor by then, so this matters to direct callers.
    StopBuild();
    if (!tower || !gameObject()->activeInHierarchy())
        return;
    m_build = StartCoroutine(IEBuild(Handle<Tower>(tower), time));
}

// Drops the progress of a build but leaves its tower in the stack; Clear, which calls this,
// empties the stack itself. With no build running the handles are empty and little happens.
void TowerPoint::StopBuild() {
    StopCoroutine(m_build);
    m_build = {};
    if (BuildProcess* bar = buildProcess.Get())
        bar->Active(false);
    m_building = false;
    m_buildingTower = nullptr;
    if (GameObject* eff = m_buildingEff.Get())
        eff->SetActive(false);
    if (AudioSource* s = m_buildSound.Get())
        s->Stop();
    m_buildingEff = nullptr;
    m_buildSound = nullptr;
}

// Takes a handle instead of a pointer, because the routine lives across frames and the tower may
// disappear between them.
Routine TowerPoint::IEBuild(Handle<Tower> held, float time) {
    Tower* tower = held.Get();
    if (!tower)
        co_return;
    m_towers.push_back(held);
    // The tower was just added, so the count minus one is its own slot: 0 for the bottom, 1 for
    // the upper tower.
    const int index = countTowers() - 1;
    tower->transform().SetLocalPosition(RestPosition(index));
    Vector3 p = tower->transform().position();
    // Kept in a member because CompleteBuild shows the finishing effect at the same place.
    m_buildPosition = {p.x, p.y + kBuildEffectRise, p.z};
    GameObject* eff = TowerPointManager::GetPooled("Building", gameObject());
    if (eff)
        eff->transform().SetPosition(m_buildPosition);
    m_buildingEff = ObjectHandle(eff);
    m_buildSound = Handle<AudioSource>(BattleServices().PlaySound("building"));
    tower->Construction(true);
    if (BuildProcess* bar = buildProcess.Get()) {
        bar->transform().SetLocalPosition({0, height * float(index) + kBarHeight, 0});
        bar->Active(true);
        bar->SetValue(0);
    }
    m_building = true;
    m_buildingTower = held;
    float t = 0;
    // The exact comparison of floats ends reliably because min returns `time` itself once the sum
    // passes it. With time 1 and frames of 0.4 s, t runs 0.4, 0.8, 1 and the bar shows the same
    // values. A time of 0 skips the loop and completes the tower without any wait.
    while (t != time) {
        float dt = Time::deltaTime();
        t = std::min(time, t + dt);
        if (BuildProcess* bar = buildProcess.Get())
            bar->SetValue(time > 0 ? t / time : 1.f);
        co_await WaitForSeconds{dt};
    }
    // Resolved afresh, since the pointer taken before the waits may no longer be valid.
    if (Tower* done = held.Get())
        CompleteBuild(done);
}

// Finishes a tower for both ways a build can end: the routine running out, or Build cutting it
// short. The order matters: the build marks are reset before the upgrade hint is computed, or this
// tower would still be left out of it, and the bonus is applied before the range is read, because
// range() multiplies by ability.xRange.
void TowerPoint::CompleteBuild(Tower* tower) {
    if (GameObject* eff = m_buildingEff.Get())
        eff->SetActive(false);
    if (GameObject* done = TowerPointManager::GetPooled("BuildComplete", gameObject()))
        done->transform().SetPosition(m_buildPosition);
    if (AudioSource* s = m_buildSound.Get())
        s->Stop();
    m_buildingEff = nullptr;
    m_buildSound = nullptr;
    BattleServices().PlaySound("build_tower_complete");
    m_building = false;
    m_buildingTower = nullptr;
    tower->Construction(false);
    // A lone tower has nothing below it to strengthen, so its bonus is applied only when it
    // completes a stack of two.
    if (countTowers() > 1)
        if (Tower_Ability* bonus = tower->gameObject()->GetComponent<Tower_Ability>())
            bonus->ForceAbility(*this);
    tower->InitTower();
    ActiveRangeScaler(tower->originRange());
    UpdateRange();
    if (BuildProcess* bar = buildProcess.Get())
        bar->Active(false);
    SetState(TowerState::builded);
    ForceHintUpgrade();
}

// Empties the site. The towers are despawned while the stack still holds their handles, and the
// range is reported only after the stack is empty, so listeners receive 0 whatever the multipliers
// are. The upgrade hint goes dark for the same reason: no tower is left to ask.
void TowerPoint::Clear() {
    for (const Handle<Tower>& h : m_towers)
        if (Tower* t = h.Get())
            t->DestroyTower();
    SetState(TowerState::free);
    StopBuild();
    m_towers.clear();
    UpdateRange();
    ability.Clean();
    if (TowerPoint_HellFire* hf = towerPoint_HellFire.Get())
        hf->Clean();
    ForceHintUpgrade();
    TowerPointManager::GetPooled("BuildComplete", gameObject(), Vector3{0, kBuildEffectRise, 0});
}

void TowerPoint::TearDown(std::string_view by) {
    Clear();
    if (TowerUpgraderTable::IsSelecting(this))
        TowerUpgraderTable::SetTowerPoint(nullptr);
    if (EventLog::Enabled())
        EventLog::Record("point_cleared", {{"point", gameObject()->name}, {"by", std::string(by)}});
}

void TowerPoint::Shut(bool value) {
    lockPoint = value;
    SetState(value ? TowerState::deactivate : TowerState::free);
}

Tower* TowerPoint::towerTry() const {
    return m_towerTry.Get();
}

void TowerPoint::TryTower(const TowerDatabase* database) {
    // The old preview is removed even when a new one follows, so at most one exists. It is also
    // taken off the point's holder, and its range ring is hidden.
    if (Tower* old = m_towerTry.Get()) {
        old->gameObject()->SetActive(false);
        old->gameObject()->SetParent(nullptr);
        m_towerTry = nullptr;
        ActiveNextRange(0);
    }
    m_towerTry = nullptr;
    if (!database)
        return;
    GameObject* source = TowerPointManager::GetTowerSource(*database);
    GameObject* made = source ? PoolingManager::GetObjectPooled(source, parentOfTowers()) : nullptr;
    Tower* tower = made ? made->GetComponent<Tower>() : nullptr;
    if (!tower) {
        if (made)
            made->SetActive(false);
        return;
    }
    if (Tower_Data* d = made->GetComponent<Tower_Data>())
        d->database = database;
    // The preview is kept apart from m_towers, so cost, range and the tower count do not include
    // it.
    m_towerTry = Handle<Tower>(tower);
    tower->Construction(false);
    tower->Try();
    // The count is the index of the next free slot: above one tower the preview rests at height
    // 0.6, on an empty point at 0.
    tower->transform().SetLocalPosition(RestPosition(countTowers()));
    ActiveNextRange(tower->originRange());
}

void TowerPoint::SetState(TowerState state) {
    m_state = state;
    if (TowerPointState* s = towerPointState.Get())
        s->SetState(state);
}

std::optional<Vector3> TowerPoint::TopTowerPosition() const {
    // An empty stack asks for index -1, which GetTower answers with null, so the caller gets no
    // position.
    if (Tower* top = GetTower(countTowers() - 1))
        return top->transform().position();
    return std::nullopt;
}

void TowerPoint::Deactivate(float time, std::string effectName) {
    if (countTowers() == 0 || !gameObject()->activeInHierarchy())
        return;
    if (TowerBuilderTable::IsSelecting(this))
        TowerBuilderTable::SetTowerPoint(nullptr);
    if (TowerUpgraderTable::IsSelecting(this))
        TowerUpgraderTable::SetTowerPoint(nullptr);
    Vector3 p = transform().position();
    GameObject* effect = TowerPointManager::GetPooled(effectName, Vector3{p.x, p.y, p.z - 0.1f});
    if (effect)
        effect->SetParent(gameObject());
    if (EventLog::Enabled())
        EventLog::Record("point_deactivated", {{"point", gameObject()->name}, {"time", time}, {"effect", effectName}});
    StartCoroutine(IEDeactivate(time, ObjectHandle(effect)));
}

Routine TowerPoint::IEDeactivate(float time, ObjectHandle effect) {
    deactivate = true;
    co_await WaitForSeconds{time};
    deactivate = false;
    if (GameObject* e = effect.Get()) {
        // An effect with a TowerDeactive is told to end through Off; any other is simply switched
        // off.
        if (TowerDeactive* d = e->GetComponent<TowerDeactive>())
            d->Off();
        else
            e->SetActive(false);
    }
}

void TowerPoint::HellFire(float timeAction) {
    if (TowerPoint_HellFire* hf = towerPoint_HellFire.Get())
        hf->HellFire(timeAction);
}

bool TowerPoint::IsHellFire() const {
    const TowerPoint_HellFire* hf = towerPoint_HellFire.Get();
    return hf && hf->IsHellFire();
}

void TowerPoint::HintHellFire(bool value) {
    GameObject* hint = hellFireHint.Get();
    if (!hint)
        return;
    int count = countTowers();
    hint->SetActive(value && count > 0);
    // Sits above the top tower: with two towers of height 0.6 that is 0.6 + 1.2 = 1.8. On an empty
    // point the hint is hidden, so its place does not matter.
    hint->transform().SetLocalPosition({0, height * float(count - 1) + kBarHeight, 0});
}

void TowerPoint::ActiveRange(bool value) {
    if (TowerPointRange* r = towerPointRange.Get())
        r->Active(value);
    // Sent after the switch so that a display just turned on gets the current range.
    UpdateRange();
}

void TowerPoint::ActiveNextRange(float value) {
    RangeDrawer* ring = nextRangeDrawer.Get();
    if (!ring)
        return;
    ring->SetActive(value > 0);
    // Scaled like range(), so the previewed ring already includes the multiplier the point has
    // now.
    if (value > 0)
        ring->DrawRanger(ability.xRange * value);
}

void TowerPoint::ActiveRangeScaler(float origin) {
    if (TowerPointRangeScaler* s = rangeScaler.Get())
        s->SetRange(origin, range());
}

void TowerPoint::UpdateRange() {
    onRangeChanged.Invoke(range());
}

// Shows the hint if at least one finished tower can be upgraded. It has to run again whenever
// gold, the stack or the build state changes, as nothing here polls for it.
void TowerPoint::ForceHintUpgrade() {
    GameObject* hint = upgradeHint.Get();
    if (!hint)
        return;
    bool any = false;
    // The tower still under construction cannot be upgraded yet; the one
    // below it can.
    for (const Handle<Tower>& h : m_towers)
        if (const Tower* t = h.Get())
            any = any || (!(m_building && h == m_buildingTower) && t->canUpgrade());
    hint->SetActive(any);
}

void TowerPoint::OnPointerClick(PointerEventData&) {
    Tap();
}

void TowerPoint::Tap() {
    if (lockPoint || deactivate)
        return;
    if (disable()) {
        BattleServices().PushNotice("disabled");
        return;
    }
    TowerBuilderTable::SetTowerPoint(nullptr);
    TowerUpgraderTable::SetTowerPoint(nullptr);
    // Tested after the rings are closed: a tap during a build closes an open ring but opens none
    // and makes no sound.
    if (m_building)
        return;
    if (countTowers() > 0)
        TowerUpgraderTable::SetTowerPoint(this);
    else
        TowerBuilderTable::SetTowerPoint(this);
    BattleServices().PlaySound("click_ui");
}

} // namespace lw
