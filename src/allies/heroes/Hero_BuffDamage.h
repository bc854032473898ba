#pragma once
// The doubled damage a pet grants its hero: Buff(time) adds one running
// buff for `time` seconds (on an active hero only); while any runs the
// hero's hits are doubled once (overlapping buffs do not stack the factor)
// and `buffObj` shows. Spawn and despawn end every buff.
//
// Timed by the component's Update in scaled game time; buffs are kept in a
// reserved list, so buffing allocates nothing once it has grown.

#include "battle/core/IObjectDestroy.h"
#include "battle/core/IObjectInit.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <cstdint>
#include <vector>

namespace lw {

class Hero_BuffDamage : public Component, public IObjectInit, public IObjectDestroy {
public:
    ObjectHandle buffObj;

    void Buff(float time);
    bool IsBuffDamage() const { return m_count > 0; }
    int32_t Count() const { return m_count; }

    void Init() override { SetCount(0); }
    void OnDestroyObject() override { SetCount(0); }

    void Awake() override { m_ends.reserve(4); }
    void Update() override;
    void OnDisable() override { SetCount(0); }

    static void Reflect(Fields<Hero_BuffDamage>& f) { f.Field("buffObj", &Hero_BuffDamage::buffObj); }

private:
    void SetCount(int32_t value);

    int32_t m_count = 0;
    std::vector<double> m_ends;
};

} // namespace lw
