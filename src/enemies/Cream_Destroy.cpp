/*
 * Replaces the dying enemy with a single successor while its own body finishes the death clip.
 * Knock-down starts the clip and m_death, which Update steps and LateUpdate finishes. Release can
 * be reached from the clip's event or from Update, and m_released lets only the first through.
 */
#include "enemies/Cream_Destroy.h"

#include "battle/core/Base_Healthy.h"
#include "battle/core/ObjectInit.h"
#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "enemies/EnemyDeath.h"
#include "enemies/Enemy_Destroy.h"
#include "enemies/Enemy_Motor.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "shell/BaseAnimate.h"

namespace lw {

bool FieldCodec<Cream_Destroy::RevivalStruct>::Read(const nlohmann::json& j, Cream_Destroy::RevivalStruct& out,
                                                    const RefMap& refs) {
    if (!j.is_object())
        return false;
    for (const auto& [k, v] : j.items()) {
        if (k == "seed") {
            // Negative seeds are refused because GetIdRandom needs a running sum that never falls.
            if (!FieldCodec<int>::Read(v, out.seed, refs) || out.seed < 0)
                return false;
        } else if (k == "database") {
            if (!FieldCodec<const EnemyDatabase*>::Read(v, out.database, refs))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

void Cream_Destroy::Awake() {
    GameObject* o = gameObject();
    base_Healthy = Handle<Base_Healthy>(o->GetComponent<Base_Healthy>());
    base_Data = Handle<Base_Data>(o->GetComponent<Base_Data>());
    enemy_Motor = Handle<Enemy_Motor>(o->GetComponent<Enemy_Motor>());
    animate = Handle<BaseAnimate>(o->GetComponentInChildren<BaseAnimate>(true));
    Base_Healthy* h = base_Healthy.Get();
    // The flag keeps a second Awake from adding the handler again, which would run OnKnockedDown
    // twice for one death.
    if (!h || m_subscribed)
        return;
    m_subscribed = true;
    Handle<Cream_Destroy> self(this);
    h->onKnockedDown.Add([self] {
        if (Cream_Destroy* d = self.Get())
            d->OnKnockedDown();
    });
}

void Cream_Destroy::Start() {
    if (BaseAnimate* a = animate.Get()) {
        Handle<Cream_Destroy> self(this);
        a->AddEvent([self](TrackEntry& entry, const SkeletonEvent&) {
            Cream_Destroy* d = self.Get();
            // The three conditions drop events raised outside the death, on other tracks or by
            // other clips, which would release the successor too early.
            if (d && d->m_death.dying() && entry.trackIndex() == 1 && entry.animationName() == d->stateDie)
                d->Release();
        });
    }
}

// Seeds 3 and 1 give a sum of 4: r of 0, 1 or 2 takes the first entry and 3 the second. The
// comparison is strict, so an entry with seed 0 is never drawn while another has a positive one.
EnemyID Cream_Destroy::GetIdRandom() const {
    int sum = 0;
    for (const RevivalStruct& r : dataRevivals)
        sum += r.seed;
    const RevivalStruct* pick = dataRevivals.empty() ? nullptr : &dataRevivals.front();
    if (sum > 0) {
        const int r = Random::Game().Range(0, sum);
        int running = 0;
        for (const RevivalStruct& entry : dataRevivals) {
            running += entry.seed;
            if (running > r) {
                pick = &entry;
                break;
            }
        }
    }
    return pick && pick->database ? pick->database->enemyID : EnemyID::none;
}

void Cream_Destroy::OnKnockedDown() {
    // The same object can die again after a respawn, so the flag is cleared at each knock-down;
    // left set, the next death would release nothing.
    m_released = false;
    BaseAnimate* a = animate.Get();
    if (a)
        a->ClearTracks();
    const TrackEntry* entry = a ? a->SetAnimation(stateDie, 1, false) : nullptr;
    // A missing clip counts as zero length, so the sequence still runs and the successor is not
    // lost.
    m_death.Start(entry ? entry->animationDuration() : 0);
}

void Cream_Destroy::Release() {
    if (m_released)
        return;
    m_released = true;
    GameObject* self = gameObject();
    const Enemy_Motor* motor = enemy_Motor.Get();
    const Road* road = motor ? motor->path : nullptr;
    const EnemyID id = GetIdRandom();
    GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance();
    // ReleaseEnemy can be reached only with a spawner, a road and a real id; a non-null road also
    // proves that `motor` is set for the arguments.
    GameObject* next = spawner && road && id != EnemyID::none
                           ? spawner->ReleaseEnemy(id, *road, motor->lane, motor->currentDistance(),
                                                   self->transform().position(), "split")
                           : nullptr;
    // The replacement is recorded in both cases, with an empty list when nothing came, so the
    // splitter is accounted for either way.
    if (next) {
        const EnemyID kinds[] = {id};
        GamePlay_SpawnEnemies::EnemyReplaced(self, "split", kinds);
    } else {
        GamePlay_SpawnEnemies::EnemyReplaced(self, "split", {});
    }
    EnemyDeath::PlayOneOf(sounds);
}

bool Cream_Destroy::Execute() {
    // The death sequence is stopped only once the removal has succeeded; a refused execution
    // leaves a running death to finish.
    if (!Enemy_Destroy::RemoveByExecution(gameObject()))
        return false;
    m_death.Stop();
    return true;
}

void Cream_Destroy::Update() {
    // If a clip event has already released the successor, this call returns at once.
    if (m_death.Step(animate.Get()))
        Release();
}

void Cream_Destroy::LateUpdate() {
    m_death.Finish(gameObject(), animate.Get());
}

} // namespace lw
