/*
 * Takes a pet from knock-down to grave. The callback added in Start plays the death clips and
 * passes their length to a coroutine, which fades the skeletons and then despawns the object;
 * OnDestroyObject leaves the grave and makes the skeletons visible again. Both halves use the
 * skeleton handles gathered once in Awake, so a skeleton added afterwards would be neither faded
 * nor reset.
 */
#include "allies/pets/Pet_Destroy.h"

#include "allies/pets/Pet_Data.h"
#include "allies/pets/RipDiePet.h"
#include "battle/core/Base_Healthy.h"
#include "battle/core/ObjectInit.h"
#include "battle/state/IBattleServices.h"
#include "data/PetData.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "shell/BaseAnimate.h"
#include "towers/projectiles/ProjectileSources.h"

#include <algorithm>

namespace lw {

void Pet_Destroy::Awake() {
    base_Healthy = Handle<Base_Healthy>(gameObject()->GetComponent<Base_Healthy>());
    pet_Data = Handle<Pet_Data>(gameObject()->GetComponent<Pet_Data>());
    std::vector<BaseAnimate*> found;
    gameObject()->GetComponentsInChildren<BaseAnimate>(found, true);
    animates.clear();
    for (BaseAnimate* a : found)
        animates.push_back(Handle<BaseAnimate>(a));
}

void Pet_Destroy::Start() {
    if (Base_Healthy* h = base_Healthy.Get()) {
        // The callback holds a handle instead of `this`, so a knock-down raised after this
        // component is gone finds null and does nothing.
        Handle<Pet_Destroy> self(this);
        h->onKnockedDown.Add([self] {
            if (Pet_Destroy* d = self.Get())
                d->OnKnockedDown();
        });
    }
}

void Pet_Destroy::OnKnockedDown() {
    float length = 0;
    for (const Handle<BaseAnimate>& h : animates) {
        BaseAnimate* a = h.Get();
        if (!a)
            continue;
        a->ClearTracks();
        // Reset for each skeleton, so the last live one decides the wait, not the longest clip:
        // clips of 1.2 s and then 0.5 s give 0.5 s.
        length = 0;
        if (stateDies.empty())
            continue;
        const std::string& die = stateDies[size_t(Random::Cosmetic().Range(0, int(stateDies.size())))];
        if (TrackEntry* e = a->SetAnimation(die, 1, false))
            length = e->animationDuration();
    }
    if (!sounds.empty())
        BattleServices().PlaySound(sounds[size_t(Random::Cosmetic().Range(0, int(sounds.size())))]);
    // A second knock-down during the fade drops the earlier routine, so two fades never run
    // against each other.
    StopAllCoroutines();
    StartCoroutine(IEDestroy(length));
}

void Pet_Destroy::SetAlpha(float alpha) {
    for (const Handle<BaseAnimate>& h : animates)
        if (BaseAnimate* a = h.Get())
            a->SetAlpha(alpha);
}

Routine Pet_Destroy::IEDestroy(float time) {
    co_await WaitForSeconds{time};
    float alpha = 1;
    while (alpha > 0) {
        co_await WaitNextFrame{};
        // The clamp ends the loop at exactly 0 and keeps negative alpha from the skeletons: frames
        // of 0.4 s give 0.6, 0.2, 0.
        alpha = std::max(0.0f, alpha - Time::deltaTime() / kFade);
        SetAlpha(alpha);
    }
    if (ObjectInit* init = gameObject()->GetComponent<ObjectInit>())
        init->DestroyObject();
    else
        gameObject()->SetActive(false);
}

void Pet_Destroy::OnDestroyObject() {
    const Pet_Data* d = pet_Data.Get();
    const PetData* stats = d ? d->pet() : nullptr;
    // Used for the log entry alone; the grave reads the revive time from the pet itself.
    float revive = stats ? stats->timeReborn : 0;
    GameObject* grave = ripSource.empty() ? nullptr : ProjectileSources::Spawn(ripSource, transform().position());
    // Overwritten at each despawn, with null when no grave was spawned, so grave() does not return
    // one from an earlier death.
    m_grave = ObjectHandle(grave);
    if (RipDiePet* rip = grave ? grave->GetComponent<RipDiePet>() : nullptr)
        rip->Setup(gameObject());
    for (const Handle<BaseAnimate>& h : animates)
        if (BaseAnimate* a = h.Get()) {
            a->ClearTracks();
            a->SetAlpha(1);
        }
    if (EventLog::Enabled())
        EventLog::Record("pet_died", {{"pet", d ? d->petName() : "none"}, {"timeReborn", revive}});
}

} // namespace lw
