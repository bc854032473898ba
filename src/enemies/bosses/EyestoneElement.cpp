/*
 * Wires a part to its health and to the shared skeleton, and decides when it may act and how it
 * dies. Start hooks the callbacks that drive the rest: a lost hp leads to a flinch, a knock-down
 * to IEDie, a clip event to OnEvent. IsVisible and CanAction read the skeleton's tracks as the
 * lock between parts, so what one part plays there holds back the others. Derived parts change the
 * sequence by overriding OnEvent, OnKnockDown, IEDie, Skin and StateOpenNextWeapon.
 */
#include "enemies/bosses/EyestoneElement.h"

#include "battle/core/Base_Healthy.h"
#include "battle/state/IBattleServices.h"
#include "enemies/bosses/BossBattle.h"
#include "platform/GameObject.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "shell/BaseAnimate.h"

#include <algorithm>
#include <string>
#include <vector>

namespace lw {
namespace {

// The skin that shows every loss so far: the names of the skins set by the
// deaths before (the current skin's name, '+'-joined; the first skin is the
// unhurt body) with `next`, sorted and '+'-joined, when the skeleton has a
// skin of that name; else `next`.
std::string SkinWithLossesEyestoneElement(BaseAnimate& animate, std::string_view next) {
    SkeletonAnimation* s = animate.skeletonAnimation();
    const SkeletonData* data = s ? s->skeleton().data() : nullptr;
    if (!data)
        return std::string(next);
    std::vector<std::string> losses;
    const std::string_view current = s->skeleton().skinName();
    for (size_t start = 0; start < current.size();) {
        // find gives npos for the last name; min turns that into the string's end, and start = end
        // + 1 then ends the loop.
        const size_t end = std::min(current.find('+', start), current.size());
        const std::string_view loss = current.substr(start, end - start);
        // `next` is skipped here because it is added once below; kept twice, it would spoil the
        // joined name.
        if (data->FindSkin(loss) && loss != data->skins.front().name && loss != next)
            losses.emplace_back(loss);
        start = end + 1;
    }
    losses.emplace_back(next);
    // Sorting makes the name independent of the order in which the parts died.
    std::sort(losses.begin(), losses.end());
    std::string joined;
    for (const std::string& loss : losses)
        joined += (joined.empty() ? "" : "+") + loss;
    return data->FindSkin(joined) ? joined : std::string(next);
}

} // namespace

void EyestoneElement::Awake() {
    if (!healthy)
        healthy = Handle<Base_Healthy>(gameObject()->GetComponent<Base_Healthy>());
}

void EyestoneElement::Start() {
    // A second Start must not add the listeners again, or one knock-down would start two deaths.
    if (m_subscribed)
        return;
    m_subscribed = true;
    Handle<EyestoneElement> self(this);
    if (Base_Healthy* h = healthy.Get()) {
        h->onKnockedDown.Add(this, [self] {
            if (EyestoneElement* e = self.Get())
                e->OnKnockDown();
        });
        // Read before listening: from m_hp = 0 the first hit would not count as a loss and would
        // draw no flinch.
        m_hp = h->currentHp();
        if (!stateHurt.empty())
            h->onHpChanged.Add(this, [self](float hp, float) {
                if (EyestoneElement* e = self.Get())
                    e->OnHpChanged(hp);
            });
    }
    if (BaseAnimate* a = animate.Get())
        a->AddEvent([self](TrackEntry& entry, const SkeletonEvent& event) {
            if (EyestoneElement* e = self.Get())
                e->OnEvent(entry, event);
        });
}

bool EyestoneElement::IsVisible() const {
    for (const Handle<Base_Healthy>& d : dependency)
        if (const Base_Healthy* h = d.Get(); h && h->IsLife())
            return false;
    BaseAnimate* a = animate.Get();
    return !a || !a->IsAnimation(2);
}

bool EyestoneElement::IsAlive() const {
    const Base_Healthy* h = healthy.Get();
    return h && h->IsLife();
}

bool EyestoneElement::CanAction() const {
    if (!IsVisible() || !IsAlive())
        return false;
    BaseAnimate* a = animate.Get();
    return !a || !a->IsAnimation(1);
}

void EyestoneElement::OnEvent(TrackEntry&, const SkeletonEvent&) {}

void EyestoneElement::OnHpChanged(float hp) {
    // From 50 hp, a change to 30 flinches; 30 to 40 is a heal and 30 to 0 a death, and neither
    // does.
    if (hp < m_hp && hp > 0)
        if (BaseAnimate* a = animate.Get())
            a->FlinchPart(stateHurt);
    m_hp = hp;
}

void EyestoneElement::OnKnockDown() {
    RecordBossPartDied(kBossName, gameObject()->name);
    StartCoroutine(IEDie());
}

Routine EyestoneElement::IEPlay(Handle<BaseAnimate> animate, std::string_view state, int track) {
    BaseAnimate* a = animate.Get();
    TrackEntry* entry = a && !state.empty() ? a->ForceAnimation(state, track, 1) : nullptr;
    // Without a skeleton, a state name or an entry the duration is 0, and the routine ends without
    // waiting.
    const float duration = entry ? entry->animationDuration() : 0;
    if (duration > 0)
        co_await WaitForSeconds{duration};
}

Routine EyestoneElement::IEDie() {
    co_await IEPlay(animate, stateDie, 2);
    // Asked only after the death clip, so an override answers for the state of the battle at that
    // moment; Skin() below likewise. The animate handle is resolved again because the wait may
    // have outlived its object.
    if (std::string_view open = StateOpenNextWeapon(); !open.empty())
        if (BaseAnimate* a = animate.Get())
            a->ForceAnimation(open, 2, 1);
    BattleServices().PlaySound("eyestone_hit");
    if (BaseAnimate* a = animate.Get(); a && !Skin().empty())
        a->SetSkin(SkinWithLossesEyestoneElement(*a, Skin()));
}

} // namespace lw
