#pragma once
// The ice beast of a map: a friendly beast that charges while an ally
// stands near it, then rains icicles over the whole field.
//
// Contract
// - When it starts: the charging routine and the voice routine run, the
//   animation's events are heard, and the tip opens 2.5 s later (and on
//   every tap). The tip is the popup "IceBeastInfoPopup" over the beast
//   with "notice_moveHeroToLoadIceBeast"; it closes on a tap on it or
//   kTipTime seconds later, and never holds the battle's input.
// - Voice: "icebeast_voice", then a random 20 to 30 s, for ever.
// - A charger is the first collider within `range` of posCheck on
//   layerTarget (in the order of the query) whose object lies within
//   `range` of posCheck in 3D and has a Base_Healthy that is alive.
// - Charging: with no charger it looks again every 0.5 s. With one, the
//   charge (progress() and the bar's fill) grows from 0 to 1 over timeLoad
//   seconds of game time while that same charger stays accepted; when it
//   leaves or dies the charge drops to 0 and the search starts over (another
//   ally in reach starts again from zero). A full charge drops the bar to 0,
//   plays statePush once on track 0 with "icebeast_attack", waits 3 s, loops
//   stateIdle on track 0 and searches again.
// - Every event of statePush is a rain: the camera shakes 2 s,
//   "icicle_rain" plays, and 70 icicles (10 columns x = -10, -8, .. 8 by 7
//   rows y = -7, -5, .. 5, each point moved by a random u, v in [-0.5, 0.5])
//   fall with a random delay in [0, 2] s, each from a template picked from
//   weaponSources, armed with kDamage and layerAttack.
// - Event log: "icebeast_charging" {"by"} when a charger is found,
//   "icebeast_rain" {"icicles"} for each rain.
// - The bar is `load`'s x scale (a sprite pivoted on its left end).
// Frame loop only; a rain allocates nothing once the icicle pool holds 70.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lw {

class BaseAnimate;
class Collider2D;

class IceBeast final : public Component, public IPointerClickHandler {
public:
    static constexpr float kDamage = 30000;
    static constexpr int kColumns = 10;
    static constexpr int kRows = 7;
    static constexpr float kFirstColumn = -10;
    static constexpr float kFirstRow = -7;
    static constexpr float kStep = 2;
    static constexpr float kJitter = 0.5f;
    static constexpr float kMaxDelay = 2;
    static constexpr float kShakeTime = 2;
    static constexpr float kAttackTime = 3;
    static constexpr float kSearchPeriod = 0.5f;
    static constexpr float kTipDelay = 2.5f;
    static constexpr float kTipTime = 5;
    static constexpr float kVoiceMin = 20;
    static constexpr float kVoiceMax = 30;

    uint32_t layerTarget = 0;
    uint32_t layerAttack = 0;
    ObjectHandle posCheck;
    ObjectHandle load;
    std::string stateIdle;
    std::string statePush;
    float range = 2;
    float timeLoad = 20;
    // Icicle template names; one is picked at random for each icicle.
    std::vector<std::string> weaponSources;
    Handle<BaseAnimate> animate;
    ObjectHandle target;

    // The charge, 0 to 1.
    float progress() const { return m_progress; }
    void SetProgress(float value);
    // The centre of the charging circle (the beast's own position without posCheck).
    Vector3 checkPoint() const;
    // Whether `o` may charge the beast now.
    bool Accepts(const GameObject* o) const;
    // The rain, as the attack animation's event starts it.
    void Rain();
    // How many rains have fallen.
    int rains() const { return m_rains; }

    void OnPointerClick(PointerEventData& e) override;

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<IceBeast>& f) {
        f.Field("layerTarget", &IceBeast::layerTarget)
            .Field("layerAttack", &IceBeast::layerAttack)
            .Field("posCheck", &IceBeast::posCheck)
            .Field("load", &IceBeast::load)
            .Field("stateIdle", &IceBeast::stateIdle)
            .Field("statePush", &IceBeast::statePush)
            .Field("range", &IceBeast::range)
            .Field("timeLoad", &IceBeast::timeLoad)
            .Field("weaponSources", &IceBeast::weaponSources)
            .Field("animate", &IceBeast::animate);
    }

private:
    Routine IECharge();
    Routine IEVoice();
    Routine IETip();
    Routine IECloseTip();
    GameObject* FindCharger();
    void ShowTip();

    std::vector<Collider2D*> m_found;
    float m_progress = 0;
    int m_rains = 0;
    RoutineHandle m_closeTip;
};

} // namespace lw
