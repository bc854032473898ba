/*
 * Runs the beast as independent coroutines started together: one charges and attacks, one plays
 * the voice, one opens the first tip. IECharge never calls Rain itself. It plays statePush, and
 * the listener added in Start turns that animation's events into rains, so the icicles follow the
 * animation's timing. The tip has its own closing coroutine, whose handle is kept so that a new
 * tip can restart the countdown.
 */
#include "gimmicks/IceBeast.h"

#include "battle/camera/Camera_Vibrate.h"
#include "battle/camera/PositionChanger.h"
#include "battle/core/Base_Healthy.h"
#include "battle/state/IBattleServices.h"
#include "platform/Collider2D.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Physics2D.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "shell/BaseAnimate.h"
#include "shell/InfoPopup.h"
#include "shell/LanguageManager.h"
#include "shell/PopupManager.h"
#include "towers/projectiles/Icicle.h"
#include "towers/projectiles/ProjectileSources.h"

#include <algorithm>

namespace lw {

namespace {
constexpr int kIceBeastIcicles = IceBeast::kColumns * IceBeast::kRows;
constexpr size_t kIceBeastQueryRoom = 32;
} // namespace

void IceBeast::Awake() {
    if (!animate.Get())
        animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
    m_found.reserve(kIceBeastQueryRoom);
}

void IceBeast::Start() {
    // Reserves a full rain of 70 for each template, since the random picks could all fall on the
    // same one.
    for (const std::string& source : weaponSources)
        ProjectileSources::Reserve(source, kIceBeastIcicles);
    if (BaseAnimate* a = animate.Get()) {
        Handle<IceBeast> self(this);
        a->AddEvent([self](TrackEntry& e, const SkeletonEvent&) {
            IceBeast* beast = self.Get();
            // The listener hears the events of every animation on this skeleton, so the name test
            // keeps those of stateIdle from starting a rain.
            if (beast && !beast->statePush.empty() && e.animationName() == beast->statePush)
                beast->Rain();
        });
    }
    StartCoroutine(IECharge());
    StartCoroutine(IEVoice());
    StartCoroutine(IETip());
}

Vector3 IceBeast::checkPoint() const {
    const GameObject* p = posCheck.Get();
    return p ? p->transform().position() : transform().position();
}

void IceBeast::SetProgress(float value) {
    // The clamp matters at the end of a charge: the last frame usually takes `left` below 0, and 1
    // - left / timeLoad then exceeds 1.
    m_progress = std::clamp(value, 0.0f, 1.0f);
    if (GameObject* bar = load.Get()) {
        Vector3 scale = bar->transform().localScale();
        scale.x = m_progress;
        bar->transform().SetLocalScale(scale);
    }
}

bool IceBeast::Accepts(const GameObject* o) const {
    if (!o || o->IsDestroyed() || !o->activeInHierarchy())
        return false;
    // The distance includes z, so it is stricter than the flat circle query. With range 2, an
    // object offset by (0, 1.5, 1.5) lies inside the circle but is about 2.12 away, and is
    // refused.
    if (Vector3::Distance(checkPoint(), o->transform().position()) > range)
        return false;
    const Base_Healthy* life = o->GetComponent<Base_Healthy>();
    return life && life->IsLife();
}

GameObject* IceBeast::FindCharger() {
    // The buffer is a member that is emptied and reused, so repeated searches need no new vector.
    m_found.clear();
    Physics2D::OverlapCircleAll(checkPoint().XY(), range, layerTarget, m_found);
    for (Collider2D* c : m_found)
        if (c && Accepts(c->gameObject()))
            return c->gameObject();
    return nullptr;
}

Routine IceBeast::IECharge() {
    SetProgress(0);
    for (;;) {
        GameObject* charger = FindCharger();
        if (!charger) {
            co_await WaitForSeconds{kSearchPeriod};
            continue;
        }
        // Held as a handle because the charge spans many frames and the object may be destroyed
        // meanwhile; Accepts then gets null and refuses it.
        target = ObjectHandle(charger);
        if (EventLog::Enabled())
            EventLog::Record("icebeast_charging", {{"by", charger->name}});
        float left = timeLoad;
        while (left > 0 && Accepts(target.Get())) {
            left -= Time::deltaTime();
            // With timeLoad 20 and 15 s left, the bar shows 1 - 15 / 20 = 0.25.
            SetProgress(timeLoad > 0 ? 1 - left / timeLoad : 1);
            // The frame that completes the charge does not wait, so the attack starts in that same
            // frame.
            if (left > 0)
                co_await WaitNextFrame{};
        }
        SetProgress(0);
        const bool charged = left <= 0 && Accepts(target.Get());
        target.Reset();
        // Searching again at once cannot spin: the next pass either finds nobody and waits
        // kSearchPeriod, or finds an accepted charger and starts a new charge.
        if (!charged)
            continue;
        if (BaseAnimate* a = animate.Get())
            a->SetAnimation(statePush, 0, false);
        BattleServices().PlaySound("icebeast_attack");
        co_await WaitForSeconds{kAttackTime};
        if (BaseAnimate* a = animate.Get())
            a->SetAnimation(stateIdle, 0, true);
    }
}

Routine IceBeast::IEVoice() {
    for (;;) {
        BattleServices().PlaySound("icebeast_voice");
        // Drawn from the cosmetic source, apart from the game source that Rain uses.
        co_await WaitForSeconds{Random::Cosmetic().Range(kVoiceMin, kVoiceMax)};
    }
}

Routine IceBeast::IETip() {
    co_await WaitForSeconds{kTipDelay};
    ShowTip();
}

void IceBeast::Rain() {
    ++m_rains;
    Camera_Vibrate::Vibrate(kShakeTime);
    BattleServices().PlaySound("icicle_rain");
    if (EventLog::Enabled())
        EventLog::Record("icebeast_rain", {{"icicles", weaponSources.empty() ? 0 : kIceBeastIcicles}});
    // Without templates the rain still counts, shakes, sounds and is logged with 0 icicles.
    if (weaponSources.empty())
        return;
    RandomSource& random = Random::Game();
    for (int column = 0; column < kColumns; ++column)
        for (int row = 0; row < kRows; ++row) {
            const std::string& source = weaponSources[size_t(random.Range(0, int(weaponSources.size())))];
            // Column 0 is centred on -10 and column 9 on -10 + 2 * 9 = 8; the jitter then moves
            // each point by up to 0.5, less than half a step, so neighbouring columns keep their
            // order.
            const float x = kFirstColumn + kStep * float(column) + random.Range(-kJitter, kJitter);
            const float y = kFirstRow + kStep * float(row) + random.Range(-kJitter, kJitter);
            // The template, x, y and delay are all drawn before the spawn, so a failed copy uses
            // up as many random numbers as a good one.
            const float delay = random.Range(0.0f, kMaxDelay);
            GameObject* copy = ProjectileSources::Spawn(source);
            Icicle* icicle = copy ? copy->GetComponent<Icicle>() : nullptr;
            if (!icicle) {
                if (copy)
                    copy->SetActive(false);
                continue;
            }
            icicle->damager = Damager(kDamage);
            icicle->layerOpponent = layerAttack;
            // The height is passed as z too, so depth follows the position on the field. Damage
            // and layers are set first, so the icicle is armed before it is fired.
            icicle->Fire(Vector3{x, y, y}, delay);
        }
}

void IceBeast::OnPointerClick(PointerEventData&) {
    ShowTip();
}

void IceBeast::ShowTip() {
    InfoPopup* popup = PopupManager::OpenPopup<InfoPopup>("IceBeastInfoPopup");
    if (!popup)
        return;
    Vector3 at = transform().position();
    // Raised by one unit while still in the \"main\" space, before the change to \"ui\".
    at.y += 1;
    at = PositionChanger::Change(at, "main", "ui");
    popup->Show(at.x, at.y, std::string(), LanguageManager::GetText("notice_moveHeroToLoadIceBeast"));
    // Without this, the countdown of an earlier tip would close the new one too soon: a tap 3 s
    // after the first tip would leave it only 2 s.
    if (m_closeTip)
        StopCoroutine(m_closeTip);
    m_closeTip = StartCoroutine(IECloseTip());
}

Routine IceBeast::IECloseTip() {
    co_await WaitForSeconds{kTipTime};
    // Cleared first, so that a later ShowTip does not try to stop a routine that has already run
    // its course.
    m_closeTip = {};
    // The popup is looked up again by name because the player may have closed it during the wait.
    if (GameObject* popup = PopupManager::FindPopup("IceBeastInfoPopup"))
        if (InfoPopup* tip = popup->GetComponent<InfoPopup>(); tip && popup->activeSelf())
            tip->Close();
}

} // namespace lw
