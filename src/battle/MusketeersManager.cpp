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

namespace lw {

namespace {

constexpr const char* kMusketeerSourcesHolder = "MusketeerPoolSources";

bool MusketeerFights(const GameObject* musketeer) {
    if (!musketeer || !musketeer->activeInHierarchy())
        return false;
    const Base_Healthy* health = musketeer->GetComponent<Base_Healthy>();
    return !health || health->IsLife();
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
    m_musketeers.reserve(places.size() + 4);
    m_offsets.reserve(places.size() + 4);
    if (!musketeerSource.empty() || activeOnStart)
        StartCoroutine(IEBringIn());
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
    m_musketeers.push_back(ObjectHandle(musketeer));
    m_offsets.push_back(Vector3{});
}

Vector3 MusketeersManager::offset(size_t index) const {
    return index < m_offsets.size() ? m_offsets[index] : Vector3{};
}

void MusketeersManager::Activate() {
    Vector3 centre = Extensions::ToPos2D(transform().position());
    for (size_t i = 0; i < m_musketeers.size(); ++i)
        if (const GameObject* m = m_musketeers[i].Get())
            m_offsets[i] = centre - Extensions::ToPos2D(m->transform().position());
    m_active = true;
}

void MusketeersManager::SetDestination(Vector3 goal, MoveCallback, float multiply) {
    if (!m_active)
        return;
    Vector3 drop = Extensions::ToPos2D(goal);
    for (size_t i = 0; i < m_musketeers.size(); ++i) {
        GameObject* m = m_musketeers[i].Get();
        if (!MusketeerFights(m))
            continue;
        if (IMovement* motor = m->GetComponent<IMovement>())
            motor->SetDestination(Extensions::ToPos2D(drop - m_offsets[i]), nullptr, multiply);
    }
    if (!sounds.empty())
        BattleServices().PlaySound(sounds[size_t(Random::Cosmetic().Range(0, int(sounds.size())))]);
}

} // namespace lw
