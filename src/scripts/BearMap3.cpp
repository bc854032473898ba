/*
 * Drives the bear from two sources: the smash signal, counted in OnSmash, and the callbacks of its
 * animation. The third smash only starts the clips; slow motion, the camera, the hive's move and
 * the hero's arrival then follow from the clips' events and completions. When those clips cannot
 * play, OnSmash calls InitHero itself, so the hero's arrival does not depend on the skeleton.
 */
#include "scripts/BearMap3.h"

#include "battle/camera/Camera_View.h"
#include "battle/hud/HeroTable.h"
#include "battle/hud/HeroUI.h"
#include "battle/state/GamePlay_State.h"
#include "data/ResourcesData.h"
#include "enemies/Ispolini_Smash.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "shell/BaseAnimate.h"

namespace lw {

namespace {
void BearSlowMotion(bool on) {
    if (GamePlay_State* s = GamePlay_State::Instance())
        s->SetIsSlowMotion(on);
}
} // namespace

void BearMap3::Awake() {
    m_animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void BearMap3::Start() {
    if (BaseAnimate* a = m_animate.Get()) {
        // The callbacks are stored in the animation and may be called after the bear is gone, so
        // they hold a handle and check it instead of capturing this.
        Handle<BearMap3> self(this);
        a->AddComplete([self](TrackEntry& entry) {
            if (BearMap3* b = self.Get())
                b->OnComplete(entry);
        });
        a->AddEvent([self](TrackEntry&, const SkeletonEvent& e) {
            if (BearMap3* b = self.Get())
                b->OnEvent(e.name);
        });
    }
    m_idle = StartCoroutine(IEIdle());
    m_smash = Ispolini_Smash::onSmash().Add<&BearMap3::OnSmash>(this);
    m_subscribed = true;
}

void BearMap3::OnDestroy() {
    // m_subscribed guards against removing an id that was never given out, as when the bear is
    // destroyed before Start.
    if (m_subscribed)
        Ispolini_Smash::onSmash().Remove(m_smash);
    m_subscribed = false;
}

void BearMap3::StopIdle() {
    StopCoroutine(m_idle);
    m_idle = {};
}

Routine BearMap3::IEIdle() {
    for (;;) {
        if (stateIdles.empty())
            co_return;
        const std::string& name = stateIdles[size_t(Random::Cosmetic().Range(0, int(stateIdles.size())))];
        BaseAnimate* a = m_animate.Get();
        TrackEntry* entry = a ? a->SetAnimation(name, 0, true) : nullptr;
        const float length = entry ? entry->animationDuration() : 0;
        // Range leaves out its upper end, so a 2 second clip loops for 6, 8 or 10 seconds. With no
        // clip or a zero length the wait is 1 second, which keeps the endless loop from running
        // without a pause.
        co_await WaitForSeconds{length > 0 ? length * float(Random::Cosmetic().Range(3, 6)) : 1.0f};
    }
}

void BearMap3::OnSmash() {
    StopIdle();
    BaseAnimate* a = m_animate.Get();
    // countHit still holds the number of earlier smashes here: 0 and 1 take the hit, 2 breaks the
    // hive, and from 3 on only the count grows.
    if (countHit < kHitsToBreak - 1) {
        if (a) {
            if (!stateIdles.empty())
                a->SetAnimation(stateIdles[0], 0, true);
            a->ForceAnimation(stateHit, 1, 1);
        }
    } else if (countHit == kHitsToBreak - 1) {
        TrackEntry* broken = a ? a->SetAnimation(stateHiveBroken, 0, false) : nullptr;
        TrackEntry* fall = broken ? a->AddAnimation(stateFallDown, 0, false, 0) : nullptr;
        // Without a queued fall OnComplete would never see stateFallDown, and the hero would not
        // come.
        if (!fall) {
            LW_LOG_WARN("the bear has no fall to play; FariosArcher joins at once");
            InitHero();
        }
    }
    ++countHit;
}

void BearMap3::OnEvent(std::string_view name) {
    if (name == eventStartTimeScale) {
        BearSlowMotion(true);
        const GameObject* at = hivePosition.Get();
        if (at && Camera_View::Instance())
            Camera_View::ViewIn(at->transform().position(), 0.2f, 0.8f);
    } else if (name == eventEndTimeScale) {
        BearSlowMotion(false);
        if (Camera_View::Instance())
            Camera_View::ViewOut(Vector3{0, 0, 0}, 1);
    }
}

void BearMap3::OnComplete(TrackEntry& entry) {
    // Clips on other tracks, such as the hit on track 1, must not advance the story.
    if (entry.trackIndex() != 0)
        return;
    if (entry.animationName() == stateHiveBroken) {
        if (GameObject* h = hive.Get()) {
            Vector3 p = h->transform().position();
            p.z += 1;
            h->transform().SetPosition(p);
        }
    } else if (entry.animationName() == stateFallDown) {
        InitHero();
    }
}

void BearMap3::InitHero() {
    if (m_heroJoined)
        return;
    // Set before the slot and definition are checked, so a failed attempt is not repeated either.
    m_heroJoined = true;
    BearSlowMotion(false);
    // Slots count from 1, so slot 2 needs at least two entries; the size is tested before the slot
    // is asked for.
    HeroUI* slot = HeroTable::GetHeroUIs().size() >= size_t(kHeroSlot) ? HeroTable::GetHeroUI(kHeroSlot) : nullptr;
    const HeroDatabase* farios = ResourcesData::GetHeroDatabase(HeroID::fariosArcher);
    if (!slot || !farios) {
        LW_LOG_WARN("FariosArcher cannot join: no second hero slot or no definition");
        return;
    }
    slot->Setup(farios);
    slot->ActiveSkillUI(false);
}

} // namespace lw
