/*
 * Lets the arrival animation time the landing. Start plays the arrival clip with the idle clip
 * queued behind it, then leaves the work to two callbacks: the door event starts the squad, and
 * the end of the arrival puts the hero in his slot. Without an animator no callback could come, so
 * Start does both at once.
 */
#include "scripts/ShipMap1.h"

#include "battle/MusketeersManager.h"
#include "battle/hud/HeroTable.h"
#include "battle/hud/HeroUI.h"
#include "data/ResourcesData.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/TrackEntry.h"
#include "shell/BaseAnimate.h"

namespace lw {

void ShipMap1::Awake() {
    m_animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void ShipMap1::Start() {
    BaseAnimate* a = m_animate.Get();
    if (!a) {
        LW_LOG_ERROR("the ship has no skeleton: the squad and the hero come in at once");
        if (MusketeersManager* squad = musketeersManager.Get())
            squad->Init();
        InitHero();
        return;
    }
    a->SetAnimation(stateApear, 0, false);
    a->AddAnimation(stateIdle, 0, true, 0);
    // A second Start replays the clips but must not subscribe again, or one door event would start
    // the squad twice.
    if (m_subscribed)
        return;
    m_subscribed = true;
    Handle<ShipMap1> self(this);
    a->AddEvent([self](TrackEntry&, const SkeletonEvent& event) {
        ShipMap1* ship = self.Get();
        if (!ship || event.name != ship->eventOpenDoor)
            return;
        if (MusketeersManager* squad = ship->musketeersManager.Get())
            squad->Init();
    });
    a->AddComplete([self](TrackEntry& entry) {
        ShipMap1* ship = self.Get();
        // The name test ignores the idle clip's completions, and the flag stops a repeated arrival
        // from setting up the hero again.
        if (ship && !ship->m_heroReady && entry.animationName() == ship->stateApear)
            ship->InitHero();
    });
}

void ShipMap1::InitHero() {
    // Set before the lookups, so a failed setup also counts as done and is not tried again by the
    // callback.
    m_heroReady = true;
    HeroUI* slot = HeroTable::GetHeroUI(1);
    const HeroDatabase* andor = ResourcesData::GetHeroDatabase(HeroID::andor);
    if (!slot || !andor) {
        LW_LOG_ERROR("the ship finds no first hero slot or no Andor; no hero lands");
        return;
    }
    slot->Setup(andor);
    slot->ActiveSkillUI(false);
}

} // namespace lw
