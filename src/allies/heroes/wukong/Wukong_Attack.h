#pragma once
// The attack of both of Wukong's forms (the Gorilla form's Gorilla_Attack
// differs only in its sounds).
//
// Contract
// - Attack(target): the ally step (turn, regeneration restart), then, first
//   match wins: `stateIntrinsic1` when intrinsic 1 rolls
//   percentageIntrinsic1; `stateIntrinsic2` when intrinsic 2 rolls
//   percentageIntrinsic2; `stateIntrinsic3` when canCallIntrinsic3 is set
//   and intrinsic 3 rolls percentageIntrinsic3 (canCallIntrinsic3 is then
//   cleared for kReloadIntrinsic3 seconds of this form's time); else one of
//   `stateAttacks` at random. Forced on track 1 at speed max(1, 1 /
//   timeAttack).
// - At the event `eventAttack`, by the animation that raised it:
//   - one of `stateAttacks`, with a target: a new hero hit record to it, a
//     stun roll (2 s);
//   - `stateIntrinsic1`: every entry of FindTargets(posIntrinsic1) takes its
//     own new hit record and stun roll; `stateIntrinsic2` the same around
//     the hero;
//   - `stateIntrinsic3`: countSpawnIntrinsic3 monkeys (`monkeySource`) from
//     the pool, each at a random angle one unit around the hero (y x 0.7),
//     spawned.
// - FindTargets(point): one entry per collider on the opponent layers that
//   overlaps the circle of kSmashRadius around the point and whose object
//   lies strictly within kSmashRadius of it (3D), in the physics order: an
//   object with two such colliders is in it twice. No life or visibility
//   test; an object that cannot take damage takes no hit.
// - ResetTarget also cuts the attack animation (track 1).

#include "allies/heroes/Hero_Attack.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>
#include <string_view>
#include <vector>

namespace lw {

class BaseAnimate;
class Collider2D;
class GameObject;

class Wukong_Attack : public Hero_Attack {
public:
    static constexpr float kReloadIntrinsic3 = 15;
    static constexpr float kSmashRadius = 1.5f;

    std::vector<std::string> stateAttacks;
    std::string stateIntrinsic1;
    std::string stateIntrinsic2;
    std::string stateIntrinsic3;
    std::string eventAttack;
    ObjectHandle posIntrinsic1;
    std::string monkeySource;
    bool canCallIntrinsic3 = true;
    Handle<BaseAnimate> animate;

    void ResetTarget() override;
    void Attack(GameObject* target) override;
    const std::string& ChooseAttack();
    void ReloadIntrinsic3();
    void ActivateIntrinsic3() { canCallIntrinsic3 = true; }
    // The smash area around `point`; the result stays valid until the next call.
    const std::vector<GameObject*>& FindTargets(Vector3 point);

    void Awake() override;
    void Start() override;
    void Update() override;

    template <class T> static void ReflectKit(Fields<T>& f) {
        ReflectBase(f);
        f.Field("stateAttacks", &T::stateAttacks)
            .Field("stateIntrinsic1", &T::stateIntrinsic1)
            .Field("stateIntrinsic2", &T::stateIntrinsic2)
            .Field("stateIntrinsic3", &T::stateIntrinsic3)
            .Field("eventAttack", &T::eventAttack)
            .Field("posIntrinsic1", &T::posIntrinsic1)
            .Field("monkeySource", &T::monkeySource);
    }
    static void Reflect(Fields<Wukong_Attack>& f) { ReflectKit(f); }

protected:
    // The form's sound keys ("" for none): the blow (two variants), the front
    // smash's event, the circle smash's and the monkey call's choice, the
    // monkey call's event, and whether the circle smash sounds as a blow.
    struct Sounds {
        const char* attack[2];
        const char* intrinsic1;
        const char* intrinsic2Call;
        const char* intrinsic3Call;
        const char* intrinsic3Event;
        bool intrinsic2Blow;
    };
    virtual const Sounds& sounds() const;

private:
    void OnEvent(std::string_view animation, std::string_view event);
    void Blow(GameObject* victim);
    void Smash(Vector3 point);
    void CallMonkeys();
    void PlayBlowSound();

    std::vector<Collider2D*> m_colliders;
    std::vector<GameObject*> m_found;
    float m_reloadLeft = 0;
};

} // namespace lw
