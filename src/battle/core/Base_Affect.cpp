/*
 * Keeps the timed effects on one unit, from slows, stuns and shields to damage or healing dealt
 * once a second. An effect call first checks that the unit lives, then raises a count or starts a
 * record, and usually puts up a pooled visual. Update ends what is due, and a visual is let go
 * when the last overlapping effect of its kind ends. RefreshAnimation derives speed and tint from
 * the counts, so it has to run after they change. A knock-down clears the effects through
 * CleanAffects and disabling through Forget; both raise m_cleanSerial, which tells a running
 * Update to stop.
 */
#include "battle/core/Base_Affect.h"

#include "battle/core/Base_Healthy.h"
#include "battle/core/Body.h"
#include "battle/core/IDamageable.h"
#include "battle/core/IHeal.h"
#include "battle/core/IVines.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/anim/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "shell/BaseAnimate.h"
#include "shell/Extensions.h"
#include "shell/PoolingManager.h"

#include <algorithm>

namespace lw {

namespace {
constexpr float kFront = -0.1f;
constexpr float kRopeFront = -0.001f;
constexpr float kImmunityFront = -1.0f;
constexpr float kOutOfView = -1000.0f;
constexpr float kReleaseDelay = 2.0f;
constexpr float kSlowAnimation = 0.5f;
constexpr float kTickSeconds = 1.0f;
constexpr Color kFrozenTint{0, 1, 1, 1};

float BoxWidth(const BoxCollider2D* box) {
    return box ? box->size.x : 0.f;
}

// Scale 0 keeps the visual's own scale, which is also what happens when BoxWidth finds no box. A
// null visual passes through, so a pool lookup can be wrapped directly.
GameObject* Place(GameObject* visual, Vector3 world, float scale = 0) {
    if (!visual)
        return nullptr;
    visual->transform().SetPosition(world);
    if (scale > 0)
        visual->transform().SetLocalScale({scale, scale, scale});
    return visual;
}
} // namespace

void Base_Affect::Awake() {
    GameObject* o = gameObject();
    base_Body = Handle<Body>(o->GetComponent<Body>());
    base_Healthy = Handle<Base_Healthy>(o->GetComponent<Base_Healthy>());
    // Held as the Component behind the interface; TickDot casts it back before use.
    damageable = Handle<Component>(dynamic_cast<Component*>(o->GetComponent<IDamageable>()));
    heal = Handle<Component>(dynamic_cast<Component*>(o->GetComponent<IHeal>()));
    box = Handle<BoxCollider2D>(o->GetComponent<BoxCollider2D>());
    animate = Handle<BaseAnimate>(o->GetComponentInChildren<BaseAnimate>(true));
    if (GameObject* b = boxBurnObj.Get())
        boxBurn = Handle<BoxCollider2D>(b->GetComponent<BoxCollider2D>());
    electricShockValues.reserve(4);
    // A unit in reach of a few attackers carries a few slows at once.
    m_ends.reserve(16);
    m_shocks.reserve(4);
    m_dots.reserve(4);
}

void Base_Affect::Start() {
    if (Base_Healthy* h = base_Healthy.Get()) {
        // The callback captures a handle, not this, so a knock-down reported after this component
        // is gone finds null and does nothing.
        Handle<Base_Affect> self(this);
        h->onKnockedDown.Add([self] {
            if (Base_Affect* a = self.Get())
                a->CleanAffects();
        });
    }
}

// Falls back to the unit's own object when there is no Body or no centre, so callers use the
// result without a null check.
GameObject* Base_Affect::body() const {
    if (Body* b = base_Body.Get())
        if (GameObject* c = b->center.Get())
            return c;
    return gameObject();
}

GameObject* Base_Affect::head() const {
    if (Body* b = base_Body.Get())
        if (GameObject* h = b->head.Get())
            return h;
    return gameObject();
}

bool Base_Affect::isLife() const {
    const Base_Healthy* h = base_Healthy.Get();
    // A unit without Base_Healthy counts as alive and can take effects.
    return !h || h->currentHp() > 0;
}

// Shocks do not add up: the strongest counts, so running values of 5, 8 and 3 give 8. Ended shocks
// stand in the list as 0 and cannot win; with no shocks the result is 0.
float Base_Affect::electricShockValue() const {
    float strongest = 0;
    for (float v : electricShockValues)
        strongest = std::max(strongest, v);
    return strongest;
}

// True means the effect must not be applied. Callers test isLife() first in the same condition, so
// a dead unit never shows the immunity visual.
bool Base_Affect::Refused(bool accepted, bool showImmunity) {
    if (accepted)
        return false;
    if (showImmunity)
        CallImmunityEffect();
    return true;
}

void Base_Affect::CallImmunityEffect() {
    // While the last immunity visual is still active no second one is taken, so repeated refused
    // hits do not pile up copies. Once it is inactive, the next refusal fetches a new one.
    if (GameObject* held = effectImmunity.Get())
        if (held->activeInHierarchy())
            return;
    Vector3 at = body()->transform().position();
    GameObject* visual = PoolingManager::GetObjectPooled("Immunity", gameObject());
    effectImmunity = ObjectHandle(Place(visual, {at.x, at.y, at.z + kImmunityFront}));
}

int& Base_Affect::Counter(Counted kind) {
    switch (kind) {
    case kSlow:
        return countSlow;
    case kSpeedUp:
        return countSpeedUp;
    case kFreeze:
        return countFreeze;
    case kPause:
        return countPause;
    case kRope:
        return countRope;
    case kStun:
        return countStun;
    case kShield:
    default:
        return countShield;
    }
}

ObjectHandle* Base_Affect::Visual(Counted kind) {
    switch (kind) {
    case kSpeedUp:
        return &effectSpeedUp;
    case kFreeze:
        return &effectFreeze;
    case kRope:
        return &effectRope;
    case kStun:
        return &effectStun;
    case kShield:
        return &effectShield;
    // Slow and pause have no visual; ReleaseVisual checks for this null before using it.
    default:
        return nullptr;
    }
}

void Base_Affect::ShowVisual(Counted kind) {
    GameObject* self = gameObject();
    Vector3 center = body()->transform().position();
    Vector3 top = head()->transform().position();
    GameObject* visual = nullptr;
    switch (kind) {
    case kSpeedUp:
        visual = Place(PoolingManager::GetObjectPooled("SpeedUp", self), center + Vector3{0, 0, kFront});
        break;
    case kFreeze:
        // Placed at the unit's own position, not at the body centre, and scaled to the width of
        // its collider.
        visual = Place(PoolingManager::GetObjectPooled("Freeze", self),
                       self->transform().position() + Vector3{0, 0, kFront}, BoxWidth(box.Get()));
        break;
    case kStun:
        visual = Place(PoolingManager::GetObjectPooled("Stun", self), top + Vector3{0, 0, kFront});
        break;
    case kShield:
        visual = Place(PoolingManager::GetObjectPooled("Shield", self), top + Vector3{0, 0, kFront});
        break;
    // Rope fetches its own visual, since the name comes with the call, and slow and pause have
    // none. Returning here also keeps the line after the switch from dereferencing the null that
    // Visual gives for those two.
    default:
        return;
    }
    *Visual(kind) = ObjectHandle(visual);
}

void Base_Affect::ReleaseVisual(Counted kind) {
    ObjectHandle* held = Visual(kind);
    GameObject* visual = held ? held->Get() : nullptr;
    if (!visual)
        return;
    *held = nullptr;
    // Detached from the unit first, so the visual no longer moves or switches off with it while it
    // finishes.
    visual->SetParent(nullptr, true);
    if (kind == kRope) {
        // With vines, Remove() takes over the visual's ending, so it is neither moved away nor
        // switched off here.
        if (IVines* vines = visual->GetComponent<IVines>()) {
            vines->Remove();
            return;
        }
        // A rope visual without vines is released like any other.
    }
    if (kind == kShield) {
        // An inactive visual cannot play the fade, so it takes the other branch and is switched
        // off at once.
        Animator* fade = visual->activeInHierarchy() ? visual->GetComponentInChildren<Animator>() : nullptr;
        if (fade)
            fade->Play("fade");
        else
            visual->SetActive(false);
        return;
    }
    // The shift along z takes the visual out of view immediately, while the object itself is
    // switched off after kReleaseDelay.
    visual->transform().Translate({0, 0, kOutOfView});
    Extensions::SetOff(visual, kReleaseDelay);
}

// Overlapping effects of one kind run side by side, each with its own end time. A slow of 3 s at
// time 0 and one of 2 s at time 2 raise the count to 2 and end at 3 and 4, so the unit stays
// slowed until 4. The visual is fetched only when the count leaves 0.
void Base_Affect::ApplyCounted(Counted kind, float time) {
    int& count = Counter(kind);
    if (count == 0)
        ShowVisual(kind);
    ++count;
    RefreshAnimation();
    m_ends.push_back({kind, Time::time() + double(time)});
}

// Ends one application; the visual goes with the last. CleanAffects relies on this by setting a
// count to 1 before the call.
void Base_Affect::EndCounted(Counted kind) {
    int& count = Counter(kind);
    --count;
    RefreshAnimation();
    if (count <= 0) {
        count = 0;
        ReleaseVisual(kind);
    }
}

// The intensity has no effect here: however strong or numerous the slows, the animation runs at
// kSlowAnimation.
void Base_Affect::Slow(float /*intensity*/, float time) {
    if (!isLife() || Refused(canSlow, true))
        return;
    ApplyCounted(kSlow, time);
}

void Base_Affect::SpeedUp(float time) {
    if (!isLife() || Refused(canSpeedUp, true))
        return;
    ApplyCounted(kSpeedUp, time);
}

void Base_Affect::Freeze(float time) {
    if (!isLife() || Refused(CanFreeze(), true))
        return;
    ApplyCounted(kFreeze, time);
}

void Base_Affect::Pause(float time) {
    // The false makes a refused pause silent, without the immunity visual.
    if (!isLife() || Refused(CanPause(), false))
        return;
    ApplyCounted(kPause, time);
}

void Base_Affect::Stun(float time) {
    if (!isLife() || Refused(CanStun(), true))
        return;
    ApplyCounted(kStun, time);
}

void Base_Affect::BuffShield(float time) {
    if (!isLife())
        return;
    ApplyCounted(kShield, time);
}

void Base_Affect::Rope(float time, std::string_view effectName) {
    if (!isLife() || Refused(canRope, true))
        return;
    // The first rope decides the visual. A later one under another effectName adds its own end
    // time but keeps the visual already shown.
    if (countRope == 0) {
        Vector3 center = body()->transform().position();
        GameObject* visual = Place(PoolingManager::GetObjectPooled(effectName, gameObject()),
                                   center + Vector3{0, 0, kRopeFront}, BoxWidth(box.Get()));
        effectRope = ObjectHandle(visual);
        if (visual)
            if (IVines* vines = visual->GetComponent<IVines>())
                vines->Install();
    }
    ++countRope;
    RefreshAnimation();
    m_ends.push_back({kRope, Time::time() + double(time)});
}

void Base_Affect::ElectricShock(float time, float value) {
    if (!isLife() || Refused(canElectricShock, true))
        return;
    if (countElectricShock == 0) {
        Vector3 center = body()->transform().position();
        effectElectricShock = ObjectHandle(
            Place(PoolingManager::GetObjectPooled("ElectricShock", gameObject()), center + Vector3{0, 0, kFront}));
    }
    ++countElectricShock;
    electricShockValues.push_back(value);
    RefreshAnimation();
    // The stored index stays valid because values are appended and zeroed but not erased until the
    // last shock ends.
    m_shocks.push_back({electricShockValues.size() - 1, Time::time() + double(time)});
}

// Zeroing keeps the other shocks' indices in place: with values {5, 8}, ending the second leaves
// {5, 0} and a strongest value of 5. The list is emptied once no shock is left. An index past the
// end changes no value, which CleanAffects uses.
void Base_Affect::EndShock(size_t index) {
    if (index < electricShockValues.size())
        electricShockValues[index] = 0;
    --countElectricShock;
    RefreshAnimation();
    if (countElectricShock <= 0) {
        countElectricShock = 0;
        if (GameObject* visual = effectElectricShock.Get()) {
            visual->SetParent(nullptr, true);
            visual->SetActive(false);
        }
        effectElectricShock = nullptr;
        electricShockValues.clear();
    }
}

int Base_Affect::CountDots(Dot::Kind kind) const {
    int n = 0;
    for (const Dot& d : m_dots)
        n += d.live && d.kind == kind;
    return n;
}

int Base_Affect::CountBurns() const {
    return CountDots(Dot::Kind::burn);
}

int Base_Affect::CountBleeds() const {
    return CountDots(Dot::Kind::bleed);
}

bool Base_Affect::IsBurn() const {
    return CountBurns() > 0;
}

bool Base_Affect::IsBleed() const {
    return CountBleeds() > 0;
}

// Marks the record dead without touching the visual, because the callers start a new record of the
// same kind right after and the visual carries over.
void Base_Affect::StopDot(Dot::Kind kind, std::string_view id) {
    for (Dot& d : m_dots)
        if (d.live && d.kind == kind && d.id == id)
            d.live = false;
}

void Base_Affect::StartDot(Dot::Kind kind, std::string_view id, float amount, float time) {
    // Records are reused, so a unit that has had an effect allocates nothing for the next.
    size_t index = m_dots.size();
    for (size_t i = 0; i < m_dots.size(); ++i)
        if (!m_dots[i].live) {
            index = i;
            break;
        }
    if (index == m_dots.size())
        m_dots.push_back({});
    Dot& d = m_dots[index];
    d.kind = kind;
    d.id.assign(id.data(), id.size());
    d.amount = amount;
    d.left = time;
    d.due = 0;
    d.live = true;
    // The first tick comes at once, not after a second. A time of 2.5 gives three ticks, about 0,
    // 1 and 2 seconds in, as the remainder goes 2.5, 1.5, 0.5, -0.5. A time of 0 deals nothing and
    // ends the record inside this call.
    TickDot(index);
}

bool Base_Affect::TickDot(size_t index) {
    Dot& d = m_dots[index];
    if (d.left > 0) {
        // The remainder and next due time are written before the heal or damage call, since damage
        // may knock the unit down and clear the records. After that call d is not read again.
        d.left -= kTickSeconds;
        d.due = Time::time() + double(kTickSeconds);
        float amount = d.amount;
        if (d.kind == Dot::Kind::healing) {
            if (Component* c = heal.Get())
                if (IHeal* h = dynamic_cast<IHeal*>(c); h && h->CanHeal())
                    h->Heal(amount);
        } else if (Component* c = damageable.Get()) {
            if (IDamageable* target = dynamic_cast<IDamageable*>(c))
                target->TakeDamage(nullptr, Damager(amount));
        }
        return true;
    }
    // Marked dead before the checks below, so IsBurn and IsBleed see just the other records and
    // the visual stays while one of them runs.
    d.live = false;
    Dot::Kind kind = d.kind;
    switch (kind) {
    case Dot::Kind::burn:
        if (!IsBurn())
            ReleaseBurnVisual();
        break;
    case Dot::Kind::bleed:
        if (!IsBleed())
            ReleaseBleedVisual();
        break;
    case Dot::Kind::hitRange:
        countHitRange = std::max(0, countHitRange - 1);
        break;
    case Dot::Kind::healing:
        countHealing = std::max(0, countHealing - 1);
        break;
    }
    return false;
}

void Base_Affect::ReleaseBurnVisual() {
    GameObject* visual = effectBurn.Get();
    // The handle is cleared before the null check, so calling this with no burn visual is
    // harmless, as CleanAffects does.
    effectBurn = nullptr;
    if (!visual)
        return;
    visual->SetParent(nullptr, true);
    visual->transform().Translate({0, 0, kOutOfView});
    Extensions::SetOff(visual, kReleaseDelay);
}

void Base_Affect::ReleaseBleedVisual() {
    GameObject* visual = effectBleed.Get();
    effectBleed = nullptr;
    if (!visual)
        return;
    visual->SetParent(nullptr, true);
    visual->transform().Translate({0, 0, kOutOfView});
    Extensions::SetOff(visual, kReleaseDelay);
}

void Base_Affect::Burn(std::string_view id, float damage, float time) {
    if (!isLife() || Refused(canBurn, true))
        return;
    // Tested before StopDot: the other way round, renewing the only burn would look like a first
    // burn and fetch a second visual.
    if (!IsBurn()) {
        BoxCollider2D* burnBox = boxBurn.Get();
        GameObject* at = burnBox ? burnBox->gameObject() : body();
        Vector3 p = at->transform().position();
        GameObject* visual = Place(PoolingManager::GetObjectPooled("Burn", gameObject()), p + Vector3{0, 0, kFront});
        effectBurn = ObjectHandle(visual);
        if (visual)
            if (ParticleSystem* particles = visual->GetComponentInChildren<ParticleSystem>())
                particles->startSize = BoxWidth(burnBox ? burnBox : box.Get());
    }
    // The same id replaces its running burn with the new damage and time, while different ids burn
    // side by side.
    StopDot(Dot::Kind::burn, id);
    StartDot(Dot::Kind::burn, id, damage, time);
}

void Base_Affect::Bleed(std::string_view id, float damage, float time) {
    if (!isLife() || Refused(canBleed, true))
        return;
    if (!IsBleed()) {
        Vector3 p = body()->transform().position();
        effectBleed =
            ObjectHandle(Place(PoolingManager::GetObjectPooled("Bleed", gameObject()), p + Vector3{0, 0, kFront}));
    }
    StopDot(Dot::Kind::bleed, id);
    StartDot(Dot::Kind::bleed, id, damage, time);
}

void Base_Affect::HitRange(float damage, float time) {
    if (!isLife() || Refused(canHitRange, true))
        return;
    // Raised before StartDot, because a record with no time left ends inside that call and lowers
    // the count again. There is no StopDot here, so repeated hits stack.
    ++countHitRange;
    StartDot(Dot::Kind::hitRange, {}, damage, time);
}

void Base_Affect::Healing(float healOneSecond, float time) {
    if (!isLife())
        return;
    ++countHealing;
    StartDot(Dot::Kind::healing, {}, healOneSecond, time);
}

void Base_Affect::RefreshAnimation() {
    BaseAnimate* a = animate.Get();
    if (!a)
        return;
    float speed = countSlow > 0 ? kSlowAnimation : 1.f;
    // A full stop outranks a slow: slowed and stunned gives 0, and when the stun ends first the
    // speed returns to kSlowAnimation.
    if (countFreeze > 0 || countPause > 0 || countStun > 0 || countRope > 0 || countElectricShock > 0)
        speed = 0;
    a->SetSpeed(speed);
    a->FillColor(countFreeze > 0 ? kFrozenTint : Color::White());
}

void Base_Affect::CleanAffects() {
    // Tells an Update further up the call stack that its lists were emptied under it.
    ++m_cleanSerial;
    m_ends.clear();
    countSlow = 0;
    RefreshAnimation();
    for (Counted kind : {kSpeedUp, kFreeze, kRope, kStun}) {
        // However many were running, a count of 1 makes the single EndCounted call reach 0 and
        // release the visual.
        Counter(kind) = 1;
        EndCounted(kind);
    }
    countPause = 0;
    RefreshAnimation();
    countShield = 1;
    EndCounted(kShield);
    m_shocks.clear();
    countElectricShock = 1;
    // The size is one past the last index, so no value is zeroed; the count falls from 1 to 0,
    // which drops the visual and empties the list.
    EndShock(electricShockValues.size());
    // Records are marked dead, not erased, so a loop over m_dots further up the stack keeps valid
    // indices and StartDot can reuse them.
    for (Dot& d : m_dots)
        d.live = false;
    ReleaseBurnVisual();
    ReleaseBleedVisual();
    countHitRange = 0;
    countHealing = 0;
    RefreshAnimation();
}

void Base_Affect::Forget() {
    // Switching the unit off from within a tick must stop Update just as a clean does.
    ++m_cleanSerial;
    m_ends.clear();
    m_shocks.clear();
    for (Dot& d : m_dots)
        d.live = false;
    electricShockValues.clear();
    countSlow = countSpeedUp = countHitRange = countFreeze = countPause = 0;
    countRope = countStun = countShield = countElectricShock = countHealing = 0;
    // The visuals are children of the unit and go off with it; they are not
    // moved while the unit is being switched off.
    effectSpeedUp = effectBurn = effectBleed = effectFreeze = effectRope = nullptr;
    effectStun = effectShield = effectElectricShock = effectImmunity = nullptr;
}

void Base_Affect::OnDisable() {
    Forget();
}

void Base_Affect::Update() {
    bool pending = !m_shocks.empty() || !m_ends.empty();
    for (const Dot& d : m_dots)
        pending = pending || d.live;
    if (!pending)
        return;

    double now = Time::time();
    uint32_t serial = m_cleanSerial;
    for (size_t i = 0; i < m_ends.size();) {
        if (m_ends[i].due > now) {
            ++i;
            continue;
        }
        Counted kind = m_ends[i].kind;
        // The last entry fills the gap and i stays put, so the moved entry is checked in this same
        // pass: with {A, B, C} and A due, C is looked at next.
        m_ends[i] = m_ends.back();
        m_ends.pop_back();
        EndCounted(kind);
        // After a clean the remaining work belongs to lists that no longer hold it, so the pass
        // ends.
        if (serial != m_cleanSerial)
            return;
    }
    for (size_t i = 0; i < m_shocks.size();) {
        if (m_shocks[i].due > now) {
            ++i;
            continue;
        }
        size_t index = m_shocks[i].index;
        m_shocks[i] = m_shocks.back();
        m_shocks.pop_back();
        EndShock(index);
        if (serial != m_cleanSerial)
            return;
    }
    // Indexed, with the size read anew each round, because a tick may append records. One started
    // with time left is due a second later, so it is not ticked twice in this pass.
    for (size_t i = 0; i < m_dots.size(); ++i) {
        if (!m_dots[i].live || m_dots[i].due > now)
            continue;
        TickDot(i);
        if (serial != m_cleanSerial)
            return;
    }
}

} // namespace lw
