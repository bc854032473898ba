#pragma once
// The first map's ship: it arrives, opens its door and lands the musketeer
// squad; when it has finished arriving the hero Andor is put into the
// first hero slot with his skill button off. It acts wherever the map holds
// it, whatever the mode or stage.
//
// Contract
// - At Start: stateApear once on track 0 with stateIdle looping queued
//   after it, on the BaseAnimate among its children (taken at Awake).
// - Every animation event named eventOpenDoor (in any clip) starts the
//   squad's landing (musketeersManager->Init()).
// - The completion of stateApear runs InitHero() once.
// - InitHero(): hero slot 1 is set up with Andor's definition and its skill
//   button is turned off. Without the slot or the definition it is logged
//   and nothing happens.
// Frame loop only.

#include "battle/MusketeersManager.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class BaseAnimate;
class TrackEntry;

class ShipMap1 final : public Component {
public:
    std::string stateApear = "apear";
    std::string stateIdle = "idle";
    std::string eventOpenDoor = "openDoor";
    Handle<MusketeersManager> musketeersManager;

    void InitHero();
    bool heroReady() const { return m_heroReady; }

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<ShipMap1>& f) {
        f.Field("stateApear", &ShipMap1::stateApear)
            .Field("stateIdle", &ShipMap1::stateIdle)
            .Field("eventOpenDoor", &ShipMap1::eventOpenDoor)
            .Field("musketeersManager", &ShipMap1::musketeersManager);
    }

private:
    Handle<BaseAnimate> m_animate;
    bool m_subscribed = false;
    bool m_heroReady = false;
};

} // namespace lw
