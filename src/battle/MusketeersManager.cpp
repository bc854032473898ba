/*
 * Runs a squad of pooled musketeers that moves as one formation. The members arrive either through
 * Init, one by one from a door, or through IEBringIn, together at fixed places around this object.
 * Activate records how far each stands from the centre, and SetDestination then sends those still
 * fighting to the goal less their offset. The lists musketeers and m_offsets run in parallel, so
 * an index must mean the same member in both.
 */
#include "battle/MusketeersManager.h"

#include "battle/core/Base_Healthy.h"
#include "battle/core/ObjectInit.h"
#include "battle/state/IBattleServices.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/SceneInstance.h"
#include "shell/Extensions.h"
#include "shell/PoolingManager.h"

#include <algorithm>

namespace lw {

namespace {

constexpr const char* kMusketeerSourcesHolder = "MusketeerPoolSources";

bool MusketeerFights(const GameObject* musketeer) {
    if (!musketeer || !musketeer->activeInHierarchy())
        return false;
    const Base_Healthy* health = musketeer->GetComponent<Base_Healthy>();
    // A musketeer without a health component counts as fighting.
    return !health || health->IsLife();
}

void OrderMusketeer(GameObject* musketeer, Vector3 goal, IMovement::MoveCallback callBack, float multiply) {
    if (IMovement* motor = musketeer ? musketeer->GetComponent<IMovement>() : nullptr)
        motor->SetDestination(Extensions::ToPos2D(goal), std::move(callBack), multiply);
}

} // namespace

MusketeersManager* MusketeersManager::Instance() {
    return SceneInstance<MusketeersManager>::Get();
}

void MusketeersManager::Awake() {
    SceneInstance<MusketeersManager>::Set(this);
}

void MusketeersManager::OnDestroy() {
    SceneInstance<MusketeersManager>::Clear(this);
}

void MusketeersManager::Start() {
    // Reserves space for the larger of the two layouts plus four; going over this only costs a
    // reallocation.
    const size_t room = std::max(places.size(), posInits.size()) + 4;
    musketeers.reserve(room);
    m_offsets.reserve(room);
    // With entry posts set, no arrival starts here and the squad waits for Init.
    if (posInits.empty() && (!musketeerSource.empty() || activeOnStart))
        StartCoroutine(IEBringIn());
}

void MusketeersManager::PlaySquadSound() {
    // The index is valid only if Range leaves out its upper bound: three sounds need 0 to 2.
    if (!sounds.empty())
        BattleServices().PlaySound(sounds[size_t(Random::Cosmetic().Range(0, int(sounds.size())))]);
}

void MusketeersManager::Init() {
    StartCoroutine(IEInit());
}

Routine MusketeersManager::IEInit() {
    PlaySquadSound();
    GameObject* source = musketeersSource.Get();
    const GameObject* door = posStart.Get();
    if (!source || !door)
        LW_LOG_ERROR("the squad has no musketeer template or no door; nobody lands");
    for (size_t i = 0; source && door && i < posInits.size(); ++i) {
        const GameObject* post = posInits[i].Get();
        GameObject* musketeer = PoolingManager::GetObjectPooled(source, door->transform().position());
        if (musketeer) {
            // Init comes before the move order, so its setup cannot override that order.
            if (ObjectInit* init = musketeer->GetComponent<ObjectInit>())
                init->Init();
            if (post)
                OrderMusketeer(musketeer, post->transform().position(), nullptr, 1);
            AddMusketeer(musketeer);
        }
        co_await WaitForSeconds{kLandingGap};
        // Either object may have gone during the wait, so both handles are read again; a null one
        // ends the loop.
        source = musketeersSource.Get();
        door = posStart.Get();
    }
    initSuccess = true;
}

void MusketeersManager::SetToNewPos() {
    PlaySquadSound();
    const GameObject* centre = center.Get();
    // The shorter list sets the limit, so surplus posts or musketeers are left alone.
    const size_t n = std::min(posTo.size(), musketeers.size());
    for (size_t i = 0; i < n; ++i) {
        const GameObject* post = posTo[i].Get();
        if (!post)
            continue;
        const Vector3 to = post->transform().position();
        OrderMusketeer(musketeers[i].Get(), to, nullptr, 1);
        // Measured to the post, not to where the musketeer stands, since it is still on its way.
        m_offsets[i] = (centre ? centre->transform().position() : transform().position()) - to;
    }
}

Routine MusketeersManager::IEBringIn() {
    // The battle's pool wakes with the scene; the squad comes in once the
    // first frame has set everything up.
    co_await WaitEndOfFrame{};
    GameObject* source =
        musketeerSource.empty() ? nullptr : PoolingManager::SourceOf(kMusketeerSourcesHolder, musketeerSource);
    Vector3 centre = transform().position();
    for (size_t i = 0; source && i < places.size(); ++i) {
        Vector3 at = Extensions::ToPos2D(centre + places[i]);
        GameObject* musketeer = PoolingManager::GetObjectPooled(source, at);
        // When the pool gives nothing, the arrival stops and the squad goes on with those already
        // in.
        if (!musketeer)
            break;
        AddMusketeer(musketeer);
        if (ObjectInit* init = musketeer->GetComponent<ObjectInit>())
            init->Init();
    }
    if (activeOnStart)
        Activate();
}

void MusketeersManager::AddMusketeer(GameObject* musketeer) {
    if (!musketeer)
        return;
    // Both lists grow here together; the zero offset holds until SetToNewPos or Activate measures
    // a real one.
    musketeers.push_back(ObjectHandle(musketeer));
    m_offsets.push_back(Vector3{});
}

Vector3 MusketeersManager::offset(size_t index) const {
    return index < m_offsets.size() ? m_offsets[index] : Vector3{};
}

void MusketeersManager::Activate() {
    Vector3 centre = Extensions::ToPos2D(transform().position());
    for (size_t i = 0; i < musketeers.size(); ++i)
        if (const GameObject* m = musketeers[i].Get())
            m_offsets[i] = centre - Extensions::ToPos2D(m->transform().position());
    activate = true;
}

void MusketeersManager::SetDestination(Vector3 goal, MoveCallback callBack, float multiply) {
    // Orders are ignored until Activate has run.
    if (!activate)
        return;
    Vector3 drop = Extensions::ToPos2D(goal);
    for (size_t i = 0; i < musketeers.size(); ++i) {
        GameObject* m = musketeers[i].Get();
        // With a centre at (5, 3) and a musketeer at (4, 3) the offset is (1, 0); a goal of (10,
        // 3) sends it to (9, 3), so the formation is kept. Each ordered motor gets its own copy of
        // callBack, so one order may call it several times.
        if (MusketeerFights(m))
            OrderMusketeer(m, drop - m_offsets[i], callBack, multiply);
    }
    PlaySquadSound();
}

} // namespace lw
