/*
 * Runs the boss's fight as two endless coroutine loops, the second replacing the first at the last
 * wave. Each loop hands a move or a skill to a sibling component and polls Busy before it goes on,
 * so the loop's own actions follow one another. Awake has to fill the handles before Init starts
 * the first loop, and OnCallWave switches loops only while m_count is counted.
 */
#include "enemies/bosses/Ghidorad2.h"

#include "battle/camera/Camera_View.h"
#include "battle/core/Base_Healthy.h"
#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "battle/state/GamePlay_Data.h"
#include "enemies/bosses/Ghidorad2_Motor.h"
#include "enemies/bosses/Ghidorad2_Recovery.h"
#include "enemies/bosses/Ghidorad2_Skills.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace lw {

void Ghidorad2::Awake() {
    if (!healthy)
        healthy = Handle<Base_Healthy>(gameObject()->GetComponent<Base_Healthy>());
    if (!motor)
        motor = Handle<Ghidorad2_Motor>(gameObject()->GetComponent<Ghidorad2_Motor>());
    if (!recovery)
        recovery = Handle<Ghidorad2_Recovery>(gameObject()->GetComponent<Ghidorad2_Recovery>());
    std::vector<Ghidorad2_SkillAction*> found;
    gameObject()->GetComponents<Ghidorad2_SkillAction>(found);
    // The fresh list keeps a second Awake from holding a skill twice; its order decides the
    // fallback in ChooseSkill.
    skillActions.clear();
    for (Ghidorad2_SkillAction* s : found)
        skillActions.emplace_back(s);
}

void Ghidorad2::Start() {
    if (m_subscribed)
        return;
    if (GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance()) {
        // Set only once a spawner was found, so a Start without one can still subscribe later.
        m_subscribed = true;
        spawner->onCallWave.Add<&Ghidorad2::OnCallWave>(this);
    }
}

void Ghidorad2::Init() {
    m_count.Add();
    RecordBossPhase(kBossName, "woke");
    StartCoroutine(IEAction1());
}

void Ghidorad2::OnDestroyObject() {
    if (!m_count.counted())
        return;
    m_count.Remove();
    RecordBossPhase(kBossName, "dead");
}

bool Ghidorad2::IsVisible() const {
    const Ghidorad2_Motor* m = motor.Get();
    Ghidorad2_Recovery* r = recovery.Get();
    return action2 && !(m && m->moving()) && !(r && r->action());
}

bool Ghidorad2::Alive() const {
    const Base_Healthy* h = healthy.Get();
    return h && h->IsLife();
}

bool Ghidorad2::Busy() const {
    // A handle whose skill is gone yields null and counts as not running, so a wait on Busy cannot
    // hang on it.
    const Ghidorad2_SkillAction* s = m_running.Get();
    if (s && s->IsRunning(m_runningRoutine))
        return true;
    const Ghidorad2_Recovery* r = m_recovering.Get();
    if (r && r->IsRunning(m_recoveryRoutine))
        return true;
    const Ghidorad2_Motor* m = motor.Get();
    return m && m->moving();
}

Vector3 Ghidorad2::Position(size_t index) const {
    // An index past the list or a lost object gives the dragon's own place: with one entry in
    // posActions, a flight to 1 lands where it took off.
    const GameObject* p = index < posActions.size() ? posActions[index].Get() : nullptr;
    return p ? p->transform().position() : transform().position();
}

Ghidorad2_SkillAction* Ghidorad2::ChooseSkill() {
    if (skillActions.empty())
        return nullptr;
    Ghidorad2_SkillAction* pick = skillActions[size_t(Random::Game().Range(0, int(skillActions.size())))].Get();
    if (pick && pick->CanAttack())
        return pick;
    // The fallback favours the front of the list. With four skills of which the second and fourth
    // can attack, picks 0, 1 and 2 all give the second, and only pick 3 gives the fourth.
    for (const Handle<Ghidorad2_SkillAction>& h : skillActions)
        if (Ghidorad2_SkillAction* s = h.Get(); s && s->CanAttack())
            return s;
    return nullptr;
}

void Ghidorad2::Run(Ghidorad2_SkillAction* skill) {
    if (!skill)
        return;
    RecordBossAction(kBossName, skill->skillName());
    // Both are stored together, since Busy asks this skill about this very routine.
    m_running = Handle<Ghidorad2_SkillAction>(skill);
    m_runningRoutine = skill->Action();
}

void Ghidorad2::OnCallWave() {
    if (m_lastWave || !m_count.counted() || !Alive() || GamePlay_Data::WaveCurrent() != GamePlay_Data::MaxWave())
        return;
    m_lastWave = true;
    // Ends IEAction1, which would otherwise go on giving moves and skills beside IEAction2. The
    // two starts must come after it, or they would be stopped too.
    StopAllCoroutines();
    StartCoroutine(IEAction2());
    StartCoroutine(IECheckEnd(healthy, kBossName, "ghidorad_arouse", true));
}

Routine Ghidorad2::IEAction1() {
    action2 = true;
    size_t last = 0;
    for (;;) {
        const size_t index = last == 0 ? 1 : 0;
        last = index;
        co_await WaitUntil([this] { return Alive(); });
        if (Ghidorad2_Motor* m = motor.Get())
            m->SetDestination(Position(index));
        // SetDestination sets moving before it returns, so this wait cannot slip through before
        // take-off.
        co_await WaitWhile([this] { return Busy(); });
        for (const Handle<Ghidorad2_SkillAction>& h : skillActions)
            if (auto* smash = dynamic_cast<Ghidorad2_SmashAction*>(h.Get())) {
                // CanAttack is not asked here, so the landing smash plays even with nobody in
                // reach.
                Run(smash);
                break;
            }
        co_await WaitWhile([this] { return Busy(); });
        const double end = Time::time() + Random::Game().Range(kStayMin, kStayMax);
        // The time is checked only between rounds. With 30 s drawn and skills of 2 s, rounds start
        // at about 0, 7, 14, 21 and 28 s, and the last ends near 35 s.
        while (Time::time() < end) {
            co_await WaitForSeconds{kWaitFirstLife};
            if (Alive())
                Run(ChooseSkill());
            co_await WaitWhile([this] { return Busy(); });
        }
    }
}

namespace {

bool CameraMovingGhidorad2() {
    const Camera_View* view = Camera_View::Instance();
    return view && view->activate();
}

} // namespace

Routine Ghidorad2::IEAction2() {
    if (Ghidorad2_Motor* m = motor.Get())
        m->SetDestination(Position(1));
    // Polls the motor alone, not Busy, so a skill left over from the first loop does not hold up
    // the camera.
    co_await WaitWhile([this] {
        const Ghidorad2_Motor* m = motor.Get();
        return m && m->moving();
    });
    Camera_View::ViewIn(transform().position(), kZoomSpeed, kZoom);
    co_await WaitWhile([] { return CameraMovingGhidorad2(); });
    co_await WaitForSeconds{1};
    if (Ghidorad2_Recovery* r = recovery.Get()) {
        m_recovering = Handle<Ghidorad2_Recovery>(r);
        m_recoveryRoutine = r->Action();
    }
    // Without a recovery component m_recovering stays empty and this wait ends at once.
    co_await WaitWhile([this] {
        const Ghidorad2_Recovery* r = m_recovering.Get();
        return r && r->IsRunning(m_recoveryRoutine);
    });
    co_await WaitForSeconds{3};
    Camera_View::ViewOut(Vector3{}, 1);
    co_await WaitWhile([] { return CameraMovingGhidorad2(); });
    for (;;) {
        co_await WaitForSeconds{kWaitLastWave};
        co_await WaitUntil([this] { return Alive(); });
        Run(ChooseSkill());
        co_await WaitWhile([this] { return Busy(); });
    }
}

} // namespace lw
