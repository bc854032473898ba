/*
 * Runs one indicator's countdown, placement and payout. SetTime starts the clock, Update lowers it
 * and refreshes progress, and CollectBonus turns that progress into gold. LateUpdate reads the
 * road's start through point, asks DirectManager for the border place and shifts it clear of the
 * anchor. Indicators are reused, so point, time and anchor have to be set again for each wave.
 */
#include "battle/flow/Direct.h"

#include "battle/flow/DirectManager.h"
#include "battle/flow/DirectShowEnemies.h"
#include "battle/hud/CoinPop.h"
#include "battle/state/GamePlay_Data.h"
#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "shell/PoolingManager.h"
#include "shell/Quaternion2D.h"

#include <algorithm>

namespace lw {

// Upper limits are inclusive: exactly 0.5 pays 20 and exactly 0.7 pays 50.
int Direct::Bonus(float progress) {
    if (progress <= 0)
        return 3;
    if (progress <= 0.5f)
        return 20;
    if (progress <= 0.7f)
        return 50;
    return 100;
}

void Direct::Select(bool selected) {
    if (GameObject* o = activeObj.Get())
        o->SetActive(selected);
    if (GameObject* o = idleObj.Get())
        o->SetActive(!selected);
    if (GameObject* o = bodyObj.Get()) {
        float s = selected ? 1.0f : 0.85f;
        o->transform().SetLocalScale({s, s, s});
    }
    if (GameObject* o = directionObj.Get())
        if (GameObject* head = o->GetChild(0))
            head->transform().SetLocalPosition({0, selected ? 75.0f : 70.0f, 0});
}

void Direct::SetTime(float value) {
    time = value;
    t = value;
    // Set here too, so a call made before the first Update already pays by the full share.
    progress = value > 0 ? 1.0f : 0.0f;
}

int Direct::CollectBonus() {
    int bonus = Bonus(progress);
    GamePlay_Data::ChangeMoney(bonus);
    // The gold is already paid; the pop is decoration and is skipped without a pool or a
    // registered source.
    if (PoolingManager* pool = PoolingManager::Instance())
        if (pool->FindSource("CoinPop"))
            if (GameObject* pop = PoolingManager::GetObjectPooled("CoinPop", gameObject()->parent())) {
                pop->transform().SetPosition(transform().position());
                if (CoinPop* coin = pop->GetComponent<CoinPop>())
                    coin->SetValue(bonus);
            }
    BattleServices().PlaySound("collect_coin");
    return bonus;
}

void Direct::TurnOff() {
    transAnchor.Reset();
    gameObject()->SetActive(false);
}

void Direct::OnPointerClick(PointerEventData&) {
    DirectShowEnemies::Show(this);
    BattleServices().PlaySound("click_ui");
}

void Direct::Update() {
    if (t > 0) {
        t -= Time::deltaTime();
        // The last step can take t below 0, so it is clamped; with time 20 and t 5 the share is
        // 0.25, worth 20 gold.
        float share = time > 0 ? std::max(t, 0.0f) / time : 0.0f;
        if (Image* fill = load.Get())
            fill->fillAmount = share;
        progress = t > 0 ? share : 0.0f;
    }
}

void Direct::LateUpdate() {
    if (!point)
        return;
    Vector2 p = point();
    Vector3 pos = transform().position();
    Vector3 onBound = pos;
    if (DirectManager* manager = DirectManager::Instance())
        onBound = manager->GetClosetPoint({p.x, p.y, 0});
    else
        onBound = {p.x, p.y, pos.z};
    // GetClosetPoint returns z 0, so the indicator's own depth is put back.
    onBound.z = pos.z;
    if (GameObject* anchor = transAnchor.Get()) {
        Vector3 a = anchor->transform().position();
        if (dirAnchor.y < 0)
            onBound.y = std::min(onBound.y, a.y - 1.2f);
        else if (dirAnchor.y > 0)
            onBound.y = std::max(onBound.y, a.y + 1.2f);
        // With the anchor at x 2 and dirAnchor.x 1, a border point at 2.5 is pushed to 3.2, while
        // one at 4 stays.
        if (dirAnchor.x < 0)
            onBound.x = std::min(onBound.x, a.x - 1.2f);
        else if (dirAnchor.x > 0)
            onBound.x = std::max(onBound.x, a.x + 1.2f);
        // Pushed past the end of its edge, an indicator would leave the
        // frame the HUD leaves free (over the counters or the hero slots):
        // it goes back to the nearest place on the frame.
        if (DirectManager* manager = DirectManager::Instance()) {
            const float z = onBound.z;
            onBound = manager->GetClosetPoint(onBound);
            onBound.z = z;
        }
    }
    transform().SetPosition(onBound);
    if (GameObject* arrow = directionObj.Get()) {
        // Measured from the final place, after the anchor's push, so the arrow still points at the
        // start from wherever the indicator ended up.
        Vector2 to = p - onBound.XY();
        arrow->transform().SetAngleZ(Quaternion2D::FromToRotation({0, 1}, to));
        arrow->SetActive(to.Magnitude() > 0.5f);
    }
}

} // namespace lw
