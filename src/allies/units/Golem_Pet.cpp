/*
 * Ties the orc golem's life to that of its golem: Awake caches the skill, Init spawns and records
 * the pet, OnDestroyObject takes it back.
 */
#include "allies/units/Golem_Pet.h"

#include "allies/units/OrcGolem_Follow.h"
#include "battle/core/IHealthy.h"
#include "battle/core/ObjectInit.h"
#include "data/ResourcesData.h"
#include "data/TowerDatabase.h"
#include "platform/GameObject.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw {

void Golem_Pet::Awake() {
    const TowerDatabase* golem = ResourcesData::GetTowerDatabase(TowerID::golem);
    m_withOrcGolem = golem && golem->IsUnlockedSkill(kSkillOrcGolem);
}

void Golem_Pet::Init() {
    pet = ObjectHandle();
    if (!m_withOrcGolem)
        return;
    GameObject* orc = ProjectileSources::Spawn(petSource, transform().position() + offset);
    if (!orc)
        return;
    // The golem is set before Init, so the orc golem is already listening when its own spawn runs.
    if (OrcGolem_Follow* follow = orc->GetComponent<OrcGolem_Follow>())
        follow->SetTarget(gameObject());
    ObjectInit* init = orc->GetComponent<ObjectInit>();
    if (init)
        init->Init();
    pet = ObjectHandle(orc);
    m_petLife = init ? init->life() : 0;
}

void Golem_Pet::OnDestroyObject() {
    GameObject* orc = pet.Get();
    pet = ObjectHandle();
    if (!orc || !orc->activeInHierarchy())
        return;
    ObjectInit* init = orc->GetComponent<ObjectInit>();
    const IHealthy* h = orc->GetComponent<IHealthy>();
    // A pooled object may have been reused: if life 3 was recorded and it now reads 4, this is
    // another spawn and is left alone.
    if (!init || !init->activate || init->life() != m_petLife || (h && !h->IsLife()))
        return;
    init->DestroyObject();
}

} // namespace lw
