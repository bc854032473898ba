/*
 * Draws a stage marker from the stored progress and stars, and turns a tap into opening that
 * stage. Awake links the marker to its table and its next sibling, and Setup then uses that
 * sibling to delay its appearance until the star reveal ends. Setup also writes progress back, so
 * running it again shows the stars without a reveal.
 */
#include "meta/StageTarget.h"

#include "data/GameDatas.h"
#include "data/GameLevel.h"
#include "meta/ShowObject.h"
#include "meta/StageSelectTable.h"
#include "platform/GameObject.h"
#include "shell/AudioManager.h"

namespace lw {
void StageTarget::Awake() {
    if (GameObject* p = gameObject()->parent()) {
        selectTable = Handle<StageSelectTable>(p->GetComponentInParent<StageSelectTable>(true));
        // The last of 3 children has index 2, so next is 3, the test fails and the handle stays
        // empty.
        const int next = gameObject()->GetSiblingIndex() + 1;
        nextTarget = ObjectHandle(next < p->childCount() ? p->GetChild(next) : nullptr);
    }
}

void StageTarget::Setup() {
    const int current = GameDatas::StageCurrent();
    const int hard = GameDatas::GetStarsStage(stage, GameLevel::hard);
    const int veryHard = GameDatas::GetStarsStage(stage, GameLevel::veryHard);
    // With current stage 5, marker 5 shows only currentObj. Marker 3 with hard stars but no
    // very-hard ones shows only hellObj.
    ShowObject(currentObj, stage == current);
    ShowObject(normalObj, stage < current && hard == 0);
    ShowObject(hellObj, stage < current && hard > 0 && veryHard == 0);
    ShowObject(nightmareObj, stage < current && veryHard > 0);
    for (GameLevel level : {GameLevel::normal, GameLevel::hard, GameLevel::veryHard}) {
        const size_t at = size_t(level);
        Stars* row = at < stars.size() ? stars[at].Get() : nullptr;
        const int star = GameDatas::GetStarsStage(stage, level);
        const int old = GameDatas::GetStarsOldStage(stage, level);
        // Stored at once: the reveal plays once, whatever happens to it.
        GameDatas::SetStarsOldStage(stage, level, star);
        // Skipped only after the stars are stored, so a difficulty without a row is brought up to
        // date too.
        if (!row)
            continue;
        // With 1 star shown before and 3 won, an active row reveals from 1 to 3.
        if (old < star && row->gameObject()->activeInHierarchy()) {
            std::function<void()> reveal;
            if (level == GameLevel::normal)
                if (GameObject* next = nextTarget.Get()) {
                    next->SetActive(false);
                    // A handle is captured instead of the pointer, because the next marker may be
                    // gone when the reveal ends.
                    reveal = [next = ObjectHandle(next)] {
                        if (GameObject* n = next.Get()) {
                            n->SetActive(true);
                            AudioManager::PlaySoundStatic("stage_target_apear");
                        }
                    };
                }
            row->Show(old, star, std::move(reveal));
        } else {
            row->Setup(star);
        }
    }
    for (const Handle<Text>& h : stageTexts)
        if (Text* t = h.Get())
            t->text = std::to_string(stage);
}

void StageTarget::Select() {
    if (GameDatas::StageCurrent() < stage)
        return;
    // A marker outside any table still opens its stage, through the static way.
    if (StageSelectTable* t = selectTable.Get())
        t->SelectStage(this);
    else
        StageSelectTable::OpenStage(stage);
}

void StageTarget::GetStage() {
    stage = gameObject()->GetSiblingIndex() + kAuthoringFirstStage;
}

void BossTarget::Start() {
    const int current = GameDatas::StageCurrent();
    ShowObject(previosObj, stage < current);
    ShowObject(nextObj, current < stage);
}

} // namespace lw
