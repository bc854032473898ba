/*
 * Flies pooled icons from a start to a target and reports whether a burst landed or failed. Show
 * makes one Burst and runs two coroutines on it: IEBurst emits the icons and IERelease limits the
 * time. The icons report back through callbacks that hold the burst weakly, setting `landed` or
 * lowering `inFlight`. Release can be reached from the last icon, the end of emission, the timer
 * or OnDisable, and the burst's flags let it act once at most. Awake must come before the first
 * icon, as it sets the icons' parent.
 */
#include "shell/BonusEffect.h"
#include "platform/JsonReader.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shell/EffectMove.h"

#include <cmath>

namespace lw {

bool FieldCodec<DualValue>::Read(const nlohmann::json& j, DualValue& out, const RefMap&) {
    if (float a = 0, b = 0; j.is_array() && j.size() == 2 && json_value::Float(j[0], a) && json_value::Float(j[1], b)) {
        out = {a, b};
        return true;
    }
    if (j.is_object()) {
        // Works on a copy so that a bad key or value leaves `out` untouched. A key left out keeps
        // its value: {0.6, 1} read with {"value2": 2} becomes {0.6, 2}.
        DualValue v = out;
        for (auto& [k, value] : j.items()) {
            float f = 0;
            if (!json_value::Float(value, f) || (k != "value1" && k != "value2"))
                return false;
            (k == "value1" ? v.value1 : v.value2) = f;
        }
        out = v;
        return true;
    }
    return false;
}

void BonusEffect::Awake() {
    m_allSeed = ObjectHandle(gameObject());
}

void BonusEffect::OnDisable() {
    std::vector<std::shared_ptr<Burst>> bursts;
    // The list is emptied before any callback runs, so a release that reaches this emitter again
    // cannot disturb the loop.
    bursts.swap(m_bursts);
    for (const std::shared_ptr<Burst>& b : bursts)
        Release(*b);
}

void BonusEffect::Release(Burst& burst) {
    if (burst.landed || burst.released)
        return;
    // The flag is set and the callback moved out before the call, so a nested Release on the same
    // burst returns at once.
    burst.released = true;
    std::function<void()> release = std::move(burst.release);
    burst.release = nullptr;
    if (release)
        release();
}

void BonusEffect::Show(GameObject* start, GameObject* target, const std::string& iconBonus,
                       std::function<void()> callBack, std::function<void()> release) {
    // Nothing could land in these cases, so the caller's release runs immediately and callBack is
    // dropped.
    if (!start || !target || !gameObject()->activeInHierarchy()) {
        if (release)
            release();
        return;
    }
    auto burst = std::make_shared<Burst>();
    burst->onEnd = std::move(callBack);
    burst->release = std::move(release);
    // This list keeps the burst alive once emission has ended, as the icons hold only weak
    // references. After IERelease erases it, later arrivals find no burst and run no action.
    m_bursts.push_back(burst);
    StartCoroutine(IERelease(burst));
    StartCoroutine(IEBurst(ObjectHandle(start), ObjectHandle(target), iconBonus, burst));
}

GameObject* BonusEffect::TakeIcon() {
    // An inactive icon counts as free, so the caller must switch it on before asking for another.
    // A new one is made only when no listed icon is free.
    for (const ObjectHandle& h : listSeed)
        if (GameObject* icon = h.Get(); icon && !icon->activeSelf())
            return icon;
    GameObject* icon = CreateObject("Seed", m_allSeed.Get(), false);
    RectTransform* rect = icon->AddComponent<RectTransform>();
    rect->sizeDelta = {kIconSize, kIconSize};
    Image* image = icon->AddComponent<Image>();
    image->raycastTarget = false;
    icon->AddComponent<EffectMove>();
    listSeed.emplace_back(icon);
    return icon;
}

Routine BonusEffect::IEBurst(ObjectHandle start, ObjectHandle target, std::string icon, std::shared_ptr<Burst> burst) {
    RandomSource& random = Random::Cosmetic();
    for (int i = 0; i < countSeed; ++i) {
        // Either object may be destroyed between frames, so both are looked up for each icon. The
        // loop is left with break, not co_return, so that the closing steps below still run.
        GameObject* from = start.Get();
        GameObject* to = target.Get();
        if (!from || !to)
            break;
        Vector3 p = from->transform().position();
        float rx = random.Range(-0.5f, 0.5f);
        float ry = random.Range(-0.5f, 0.5f);
        GameObject* seed = TakeIcon();
        EffectMove* move = seed->GetComponent<EffectMove>();
        std::weak_ptr<Burst> weak = burst;
        move->onEnd = [weak] {
            if (auto b = weak.lock(); b && b->onEnd) {
                // Set before the action runs, so a Release from then on does nothing. A burst
                // without an arrival action never counts as landed.
                b->landed = true;
                std::function<void()> action = b->onEnd;
                action();
            }
        };
        move->onCut = [weak] {
            if (auto b = weak.lock()) {
                --b->inFlight;
                // While icons are still being emitted a count of zero is not the end, because more
                // may follow.
                if (!b->emitting && b->inFlight <= 0)
                    Release(*b);
            }
        };
        // Counted before the icon is switched on, so a cut that comes at once still finds its own
        // count to take off.
        ++burst->inFlight;
        seed->SetActive(true);
        if (Image* image = seed->GetComponent<Image>()) {
            image->sprite = icon;
            image->color = {1, 1, 1, 0.5f};
        }
        seed->transform().SetPosition({p.x + rx, p.y + ry, p.z});
        float s = random.Range(size.value1, size.value2);
        seed->transform().SetLocalScale({s, s, s});
        // Whole degrees turned into radians. With p at (0, 0), offsets 0.2 and -0.1, radius 1 and
        // 90 degrees, the middle point is about (0.2, 0.9).
        float a = float(random.Range(0, 360)) * 3.14159265f / 180.f;
        Vector3 middle{p.x + rx + radius * std::cos(a), p.y + ry + radius * std::sin(a), p.z};
        move->Move(middle, to, random.Range(speedSeed.value1, speedSeed.value2));
        co_await WaitNextFrame{};
    }
    burst->emitting = false;
    // Covers icons that all ended before emission did, and a burst that emitted none, where no
    // later onCut would trigger the release.
    if (burst->inFlight <= 0)
        Release(*burst);
}

Routine BonusEffect::IERelease(std::shared_ptr<Burst> burst) {
    // Real time keeps this limit running while game time is paused. If an icon has landed by then,
    // Release does nothing and only the list entry goes.
    co_await WaitForSecondsRealtime{kReleaseSeconds};
    Release(*burst);
    std::erase(m_bursts, burst);
}

} // namespace lw
