#pragma once
// A clove's attack: one blow that blows it up.
//
// Contract
// - Attack(target): the ally step, then one of `stateAttacks` at random,
//   forced once on track 1 at max(1, 1 / timeAttack).
// - At `eventAttack` with a target: the target takes the plain attack
//   record (the clove's own damage: no crit, buff or burn); a pooled
//   `explosiveSource` shows at `posExplosive`; the sound "explosive".
// - The clove is despawned (ObjectInit::DestroyObject) when the attack clip
//   of that blow completes, and also when a clip named `eventAttack`
//   completes; so a clove explodes once.

#include "allies/Ally_Attack.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>
#include <string_view>
#include <vector>

namespace lw {

class CharacterAnimate;
class ObjectInit;

class Clove_Attack : public Ally_Attack {
public:
    std::vector<std::string> stateAttacks;
    std::string eventAttack;
    std::string explosiveSource;
    ObjectHandle posExplosive;
    Handle<CharacterAnimate> animate;

    void Attack(GameObject* target) override;
    void Init() override;
    bool blown() const { return m_blown; }

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Clove_Attack>& f) {
        ReflectBase(f);
        f.Field("stateAttacks", &Clove_Attack::stateAttacks)
            .Field("eventAttack", &Clove_Attack::eventAttack)
            .Field("explosiveSource", &Clove_Attack::explosiveSource)
            .Field("posExplosive", &Clove_Attack::posExplosive);
    }

private:
    void OnEvent(std::string_view animation, std::string_view event);
    void OnComplete(std::string_view animation);

    Handle<ObjectInit> m_init;
    bool m_blown = false;
};

} // namespace lw
