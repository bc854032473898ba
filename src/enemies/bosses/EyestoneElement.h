#pragma once
// The base of the Eyestone's weapon parts: each part is a unit of its own
// (its object's Base_Healthy) on the boss's one shared skeleton.
//
// Contract
// - IsVisible: no part of `dependency` is alive and track 2 of the shared
//   skeleton (part deaths, weapon openings) is free. A hidden part is
//   skipped by every finder and loses no hp (IVisible).
// - CanAction: visible, alive, and track 1 (the attacks) free, so one part
//   attacks at a time.
// - Start subscribes the part's knock-down (which starts IEDie) and the
//   skeleton's events (OnEvent) through a handle to itself.
// - IEDie, the default death: stateDie forced on track 2 and waited for;
//   StateOpenNextWeapon() forced on track 2 when not empty; "eyestone_hit";
//   the skeleton's skin becomes Skin(), or, so that the body shows every
//   loss so far, the skin named by the skins the earlier deaths set and
//   Skin(), sorted and '+'-joined ("bubble_lost+hand_left_lost"), when the
//   skeleton has one. "boss_part_died" names the part's object at the
//   knock-down.
// - A hit that takes hp and leaves the part alive flinches the part on the
//   shared skeleton: its clip stateHurt laid over whatever plays, drawing
//   only (BaseAnimate::FlinchPart); none with stateHurt empty.
// - Action() is the part's attack routine; the body runs it to its end.
// Frame loop only.

#include "battle/core/Base_FindTarget.h"
#include "battle/core/Base_Healthy.h"
#include "battle/core/IVisible.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "shell/BaseAnimate.h"
#include "towers/projectiles/ProjectileSources.h"

#include <algorithm>

#include <string>
#include <vector>

namespace lw {

class TrackEntry;
struct SkeletonEvent;

class EyestoneElement : public Component, public IVisible {
public:
    static constexpr const char* kBossName = "Eyestone";

    std::vector<Handle<Base_Healthy>> dependency;
    Handle<BaseAnimate> animate;
    std::string stateOpenNextWeapon;
    std::string stateDie;
    std::string skin;
    std::string stateHurt;
    Handle<Base_Healthy> healthy;

    bool IsVisible() const override;
    virtual std::string_view Skin() const { return skin; }
    virtual std::string_view StateOpenNextWeapon() const { return stateOpenNextWeapon; }
    virtual Routine Action() = 0;
    bool CanAction() const;

    void Awake() override;
    void Start() override;

    template <class T> static void ReflectBase(Fields<T>& f) {
        f.Field("dependency", &T::dependency)
            .Field("animate", &T::animate)
            .Field("stateOpenNextWeapon", &T::stateOpenNextWeapon)
            .Field("stateDie", &T::stateDie)
            .Field("skin", &T::skin)
            .Field("stateHurt", &T::stateHurt);
    }

protected:
    virtual void OnEvent(TrackEntry& entry, const SkeletonEvent& event);
    virtual void OnKnockDown();
    void OnHpChanged(float hp);
    virtual Routine IEDie();
    // Forces `state` on `track` at speed 1 and waits its length (no wait
    // for an unknown or empty state). `state` names a field of the part,
    // which lives as long as the boss's routines do.
    static Routine IEPlay(Handle<BaseAnimate> animate, std::string_view state, int track);
    bool IsAlive() const;
    // A volley on each event of an attack clip: for each of the first
    // min(max, count) targets of `finder` (into `targets`), a pooled copy of
    // the template `source` at `muzzle` (the part itself without one) whose
    // Shot component is handed to fire(shot, target position); copies
    // without that component go back to the pool.
    template <class Shot, class Fire>
    void FireVolley(Base_FindTarget& finder, std::vector<GameObject*>& targets, std::string_view source,
                    const ObjectHandle& muzzle, int max, Fire fire) {
        finder.FindTargets(targets);
        const GameObject* m = muzzle.Get();
        const Vector3 at = m ? m->transform().position() : transform().position();
        const size_t count = std::min(targets.size(), size_t(std::max(max, 0)));
        for (size_t i = 0; i < count; ++i) {
            GameObject* made = ProjectileSources::Spawn(source, at);
            if (Shot* shot = made ? made->GetComponent<Shot>() : nullptr)
                fire(*shot, targets[i]->transform().position());
            else if (made)
                made->SetActive(false);
        }
    }

private:
    bool m_subscribed = false;
    float m_hp = 0; // the part's hp at the last change, to tell a hit from a heal
};

} // namespace lw
