#pragma once
// One hero's row of the hero-experience board: the experience bar counts
// from the values before the battle's gain up to the hero's values now.
//
// Contract (real time; one step per frame)
// - The bar is the row's HeroProcess (level, fill, "{0}/{1}").
// - Setup(hero, levelOld, expOld, callback) shows the avatar and the bar at
//   the old values, waits 1 s, plays "hero_exp_up", then fills each level's
//   bar in steps of a fortieth of its requirement ("hero_level_up" and
//   effectLevelUp at every level gained), then counts the rest up by 20 per
//   frame; at the top level the last bar shows full at once. EndAction (at
//   the end, or from Ignore) shows the hero's values and runs the callback.
// - The whole row ends within 60 frames + 40 frames per level gained + the
//   rest / 20 frames, wherever the gain stops.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"
#include "shell/HeroProcess.h"

#include <functional>

namespace lw {

class HeroDatabase;

class HeroExperienceItem final : public Component {
public:
    static constexpr float kFirstWait = 1;
    static constexpr int kLevelSteps = 40;
    static constexpr int kRestStep = 20;

    Handle<Image> image;
    Handle<HeroProcess> heroProcess;
    ObjectHandle effectLevelUp;
    std::function<void()> callback;
    const HeroDatabase* database = nullptr;

    void Setup(const HeroDatabase* hero, int levelOld, int expOld, std::function<void()> callback);
    void Ignore();
    void EndAction();
    bool done() const { return m_done; }
    int shownLevel() const { return m_level; }
    int shownExp() const { return m_exp; }

    static void Reflect(Fields<HeroExperienceItem>& f) {
        f.Field("image", &HeroExperienceItem::image)
            .Field("heroProcess", &HeroExperienceItem::heroProcess)
            .Field("effectLevelUp", &HeroExperienceItem::effectLevelUp);
    }

private:
    Routine IEAction();
    void Show(int level, int exp, int expMax);

    int m_level = 0;
    int m_exp = 0;
    bool m_done = false;
    RoutineHandle m_routine;
};

} // namespace lw
