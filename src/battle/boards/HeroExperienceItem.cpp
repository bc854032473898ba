/*
 * Counts a hero's experience bar from its old values up to the current ones. Setup stores the
 * start in m_level and m_exp and starts IEAction, which advances the two over several frames and
 * draws them through Show. The routine's end and Ignore both go through EndAction, which jumps to
 * the hero's values and then runs the callback.
 */
#include "battle/boards/HeroExperienceItem.h"

#include "battle/state/IBattleServices.h"
#include "data/HeroDatabase.h"
#include "platform/GameObject.h"

#include <algorithm>

namespace lw {

void HeroExperienceItem::Setup(const HeroDatabase* hero, int levelOld, int expOld, std::function<void()> cb) {
    database = hero;
    callback = std::move(cb);
    m_level = levelOld;
    m_exp = expOld;
    m_done = false;
    if (Image* i = image.Get())
        i->sprite = hero ? hero->avatar() : std::string();
    if (effectLevelUp)
        effectLevelUp.Get()->SetActive(false);
    // A row set up again in mid-count stops the earlier run first, since two routines would
    // advance the same m_level and m_exp.
    if (m_routine)
        StopCoroutine(m_routine);
    m_routine = StartCoroutine(IEAction());
}

void HeroExperienceItem::Show(int level, int exp, int expMax) {
    if (HeroProcess* p = heroProcess.Get())
        p->Setup(level, exp, expMax);
}

Routine HeroExperienceItem::IEAction() {
    if (!database) {
        EndAction();
        co_return;
    }
    const int levelNext = database->level();
    const int expNext = database->exp();
    Show(m_level, m_exp, HeroDatabase::ExpForLevel(m_level));
    co_await WaitForSecondsRealtime{kFirstWait};
    BattleServices().PlaySound("hero_exp_up");
    while (m_level < levelNext) {
        const int need = HeroDatabase::ExpForLevel(m_level);
        // Integer division gives 0 for a requirement below 40, so the floor of 1 keeps the loop
        // moving; a requirement of 1000 gives 40 steps of 25 from empty.
        const int step = std::max(1, need / kLevelSteps);
        while (m_exp < need) {
            m_exp = std::min(need, m_exp + step);
            Show(m_level, m_exp, need);
            if (m_exp < need)
                co_await WaitNextFrame{};
        }
        ++m_level;
        m_exp = 0;
        if (GameObject* e = effectLevelUp.Get())
            e->SetActive(true);
        BattleServices().PlaySound("hero_level_up");
        co_await WaitNextFrame{};
    }
    const int need = HeroDatabase::ExpForLevel(levelNext);
    Show(m_level, m_exp, need);
    // At the top level the bar would count towards its fixed value for hours.
    if (database->IsMaxLevel()) {
        m_exp = expNext;
    } else {
        while (m_exp != expNext) {
            co_await WaitNextFrame{};
            // A start above the target drops to it in one step; 0 to 50 shows 20, 40, 50.
            m_exp = m_exp < expNext ? std::min(expNext, m_exp + kRestStep) : expNext;
            Show(m_level, m_exp, need);
        }
    }
    EndAction();
}

void HeroExperienceItem::Ignore() {
    // Stopped first, so that the routine can't reach EndAction again after the skip.
    if (m_routine)
        StopCoroutine(m_routine);
    m_routine = {};
    EndAction();
}

void HeroExperienceItem::EndAction() {
    if (database) {
        m_level = database->level();
        m_exp = database->exp();
        Show(m_level, m_exp, database->expForLevel());
    }
    // Set before the callback, which can then already read done() as true.
    m_done = true;
    if (callback)
        callback();
}

} // namespace lw
