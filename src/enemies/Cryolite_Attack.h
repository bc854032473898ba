#pragma once
// The ice caster: smashes close targets and raises ice spikes under far
// ones. After the hesitation, while it may still attack, it plays one of
// stateAttacks (at random) on a target nearer than 1.5 (measured from its
// own position when the clip is chosen), else stateAttackSkill, keeping the
// target's position then in posAttackIce. At the event `eventAttack`: of a
// close clip, every target of its finder (EnemyCloseFindTarget, within 0.5
// of its blow) takes a new hit of the enemy's damage and `sound` plays; of
// the ice clip, two ice fields start at once, one at posAttackIce and one
// at the caster's own position.
//
// An ice field at P raises three spikes of `iceSource` (IceDamager), 0.2 s
// apart, the first at once: each at P + (u, v, v) with u and v drawn in
// [-0.5, 0.5], facing left or right at even odds, scaled by one of the sizes
// 0.5, 0.7 and 1 drawn without putting back (so the three get all three),
// armed with a new hit of the enemy's damage and the caster's opponent
// layers of that moment (the hypnosis layers while hypnotised). The draws
// come from the game's random source. Fields run in Update, up to
// kMaxFields at once (a field beyond that is not raised); a despawn ends
// them.

#include "enemies/Enemy_ClipAttack.h"

#include <array>
#include <string>
#include <vector>

namespace lw {

class EnemyCloseFindTarget;

class Cryolite_Attack : public Enemy_ClipAttack {
public:
    static constexpr float kMeleeDistance = 1.5f;
    static constexpr float kSpikeInterval = 0.2f;
    static constexpr float kSpread = 0.5f;
    static constexpr int kSpikesPerField = 3;
    static constexpr int kMaxFields = 8;
    static constexpr std::array<float, kSpikesPerField> kSizes{0.5f, 0.7f, 1.0f};

    std::vector<std::string> stateAttacks;
    std::string stateAttackSkill = "cast";
    std::string eventAttack = "attack";
    std::string sound;
    std::string iceSource = "IceDamager_enemy";
    Handle<EnemyCloseFindTarget> findTarget;
    Vector3 posAttackIce{};

    void Awake() override;
    void Update() override;
    void Init() override;
    void OnDestroyObject() override;

    // Starts an ice field at `point` (the ice clip's handler starts two).
    void StartIceField(Vector3 point);

    static void Reflect(Fields<Cryolite_Attack>& f) {
        ReflectBase(f);
        f.Field("stateAttacks", &Cryolite_Attack::stateAttacks)
            .Field("stateAttackSkill", &Cryolite_Attack::stateAttackSkill)
            .Field("eventAttack", &Cryolite_Attack::eventAttack)
            .Field("sound", &Cryolite_Attack::sound)
            .Field("iceSource", &Cryolite_Attack::iceSource);
    }

protected:
    void Attack(GameObject* target) override;
    void OnAttackEvent(std::string_view clip, const SkeletonEvent& e) override;

private:
    struct IceField {
        Vector3 point{};
        int spikesLeft = 0;
        float wait = 0;
        std::array<float, kSpikesPerField> sizes{};
    };
    void RaiseSpike(IceField& field);

    std::array<IceField, kMaxFields> m_fields{};
};

} // namespace lw
