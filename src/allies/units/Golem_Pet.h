#pragma once
// On a walking golem: the orc golem at its side. At every spawn of the
// golem, when the golem tower's fourth skill is bought, an orc golem
// (`petSource`, an object template, pooled by name) is placed at the
// golem's position + `offset`, told to follow the golem (OrcGolem_Follow)
// and spawned. The skill is read when the golem wakes: skills are bought
// outside battle, and a spawn in a battle frame reads no stored value. The golem's despawn despawns its orc golem when
// that one is still alive in the same life; one that fell first is left to its own death. Frame loop only.

#include "battle/core/IObjectDestroy.h"
#include "battle/core/IObjectInit.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"

#include <cstdint>
#include <string>

namespace lw {

class Golem_Pet : public Component, public IObjectInit, public IObjectDestroy {
public:
    static constexpr int kSkillOrcGolem = 4;

    std::string petSource;
    ObjectHandle pet;
    Vector3 offset{1, -0.5f, 0};

    void Init() override;
    void OnDestroyObject() override;
    void Awake() override;

    static void Reflect(Fields<Golem_Pet>& f) {
        f.Field("petSource", &Golem_Pet::petSource).Field("offset", &Golem_Pet::offset);
    }

private:
    uint32_t m_petLife = 0;
    bool m_withOrcGolem = false;
};

} // namespace lw
