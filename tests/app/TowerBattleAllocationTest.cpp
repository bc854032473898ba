// A battle frame of real archer towers and real enemies once warm: arrows,
// hit effects and pop-ups come from their pools. (Here, where the towers
// and the enemies are linked together.) A window that allocates fails
// naming the frame and the call path of its first allocation.
#include "app/GamePlayCrowd.h"
#include "towers/TowerCrowd.h"

#include "allies/soldiers/Soldier_Data.h"
#include "battle/core/Base_Healthy.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/testing/TestDriver.h"
#include "shell/AudioManager.h"
#include "towers/Tower_Attack.h"
#include "towers/projectiles/ProjectileSources.h"

#include <gtest/gtest.h>

#include "app/AllocationWindow.h"

#include <string>
#include <vector>

namespace lw::test {
namespace {

TEST(TowerBattleAllocation, ACrowdOfArchersAndWalkersAllocatesNoShotsOrEffectsOnceWarm) {
    TestDriver driver;
    towercrowd::Register();
    towercrowd::Scene scene = towercrowd::Build();
    ASSERT_TRUE(scene.ok);
    driver.AdvanceSeconds(150, 60 * 60);
    const float damageBefore = towercrowd::DamageTaken(scene);
    GameObject* arrows = ProjectileSources::Get("Arrow_archer");
    ASSERT_NE(arrows, nullptr);
    EXPECT_GT(PoolingManager::Instance()->CountActive(arrows), 5u) << "arrows in flight";

    AllocationWindow window = CountAllocationsOver(kSteadyFrames, [&] { driver.Step(); });
    // Shots, arrows, hit sparks and pop-ups allocate nothing, and neither do
    // the effects that ride on their victims: pooled units are made with room
    // for them under them.
    EXPECT_EQ(window.allocations, 0) << DescribeAllocations(window);

    EXPECT_GT(towercrowd::DamageTaken(scene) - damageBefore, 100 * 1200.f) << "the archers were busy";
    int walking = 0;
    for (const ObjectHandle& h : scene.enemies)
        walking += h.Get() && h->activeInHierarchy();
    EXPECT_EQ(walking, towercrowd::kEnemies) << "the crowd stayed whole";
}

// The wizards' balls, their bursts and the burns they leave come from pools
// and reserved lists too; the casts' ball lists live in pooled routine frames.
TEST(TowerBattleAllocation, ACrowdOfWizardsAndWalkersAllocatesNoBallsBurnsOrBurstsOnceWarm) {
    TestDriver driver;
    towercrowd::Register();
    towercrowd::Scene scene = towercrowd::Build({TowerID::wizard});
    ASSERT_TRUE(scene.ok);
    driver.AdvanceSeconds(150, 60 * 60);
    const float damageBefore = towercrowd::DamageTaken(scene);
    GameObject* balls = ProjectileSources::Get("WizardBall_wizard");
    ASSERT_NE(balls, nullptr);
    EXPECT_GT(PoolingManager::Instance()->CountActive(balls), 3u) << "balls in flight";

    AllocationWindow window = CountAllocationsOver(kSteadyFrames, [&] { driver.Step(); });
    EXPECT_EQ(window.allocations, 0) << DescribeAllocations(window);
    EXPECT_GT(towercrowd::DamageTaken(scene) - damageBefore, 40 * 1800.f) << "the wizards were busy";
}

// The real battle scene at full scale with everything a fight does: the
// stage's waves arriving and dying, the crowd under fire, soldiers falling
// to it and coming back, sounds playing. Bursts of hits still outgrow their
// pools now and then, and a unit under a long fight gathers more resting
// effects under it than its child list had room for: the new copies and
// the longer lists take their memory from the engine's arena.
// `wavesDie`: whether the towers still kill the waves after a round.
// What the scene sets for the whole process, put back for the tests after it.
struct RealSceneSettings {
    GameMode mode = GameSetup::gameMode;
    int stage = GameSetup::stageSelect;
    ~RealSceneSettings() {
        GameSetup::gameMode = mode;
        GameSetup::stageSelect = stage;
        if (HeadlessAudioBackend* headless = Audio::Headless())
            headless->SetKeepPlayed(true);
    }
};

void ExpectTheRealSceneAllocatesNothingOnceWarm(gameplaycrowd::Field field, bool wavesDie) {
    const RealSceneSettings restore;
    gameplaycrowd::HeadlessRenderer renderer;
    ASSERT_EQ(gameplaycrowd::Prepare(true, field), "");
    TestDriver driver;
    // Events are printed only when asked for; a player's battle records none.
    EventLog::SetCapture(false);
    // Nor does the headless game keep a list of the sounds it played (only
    // tests of the audio read it).
    if (HeadlessAudioBackend* headless = Audio::Headless())
        headless->SetKeepPlayed(false);
    gameplaycrowd::Register();
    gameplaycrowd::Scene scene = gameplaycrowd::Build(driver.engine(), true, field);
    ASSERT_TRUE(scene.ok()) << scene.problem;
    // Warm: 150 s and a whole round of the stage's waves, so that every
    // kind has met its largest crowd; the waves are called as they come.
    const auto stepCallingWaves = [&driver] {
        gameplaycrowd::CallWaveEarly();
        driver.Step();
    };
    for (int f = 0; f < 150 * 60; ++f)
        stepCallingWaves();
    for (int f = 0; f < 1200 * 60 && GamePlay_Data::WaveCurrent() <= gameplaycrowd::g_wavesPerRound; ++f)
        stepCallingWaves();
    ASSERT_GT(GamePlay_Data::WaveCurrent(), gameplaycrowd::g_wavesPerRound) << "a round of waves in the warm-up";

    // What the window saw, sampled every frame without allocating.
    std::vector<Handle<Base_Healthy>> soldiers;
    {
        std::vector<Soldier_Data*> found;
        driver.engine().FindObjectsOfType(found, true);
        for (Soldier_Data* d : found)
            soldiers.emplace_back(d->gameObject()->GetComponent<Base_Healthy>());
    }
    std::vector<char> soldierUp(soldiers.size(), 1);
    std::vector<char> sourcePlaying(64, 0);
    int soldiersFell = 0, soldiersBack = 0, soundsStarted = 0;
    const int waveBefore = GamePlay_Data::WaveCurrent();
    const int moneyBefore = GamePlay_Data::Money();
    AllocationWindow window = CountAllocationsOver(kSteadyFrames, [&] {
        stepCallingWaves();
        for (size_t i = 0; i < soldiers.size(); ++i) {
            const Base_Healthy* h = soldiers[i].Get();
            const bool up = h && h->gameObject()->activeInHierarchy() && h->hp > 0;
            soldiersFell += soldierUp[i] && !up;
            soldiersBack += !soldierUp[i] && up;
            soldierUp[i] = up;
        }
        if (AudioManager* audio = AudioManager::Instance())
            for (size_t i = 0; i < audio->listAudioSourceSound.size() && i < sourcePlaying.size(); ++i) {
                const AudioSource* source = audio->listAudioSourceSound[i].Get();
                const bool playing = source && source->isPlaying();
                soundsStarted += playing && !sourcePlaying[i];
                sourcePlaying[i] = playing;
            }
    });
    EXPECT_EQ(window.allocations, 0) << DescribeAllocations(window);

    EXPECT_GT(GamePlay_Data::WaveCurrent(), waveBefore) << "waves went on arriving";
    if (wavesDie) {
        EXPECT_GT(GamePlay_Data::Money(), moneyBefore) << "enemies of the waves died and paid";
    }
    EXPECT_GT(soldiersFell, 0) << "soldiers fell to the crowd";
    EXPECT_GT(soldiersBack, 0) << "and came back";
    EXPECT_GT(soundsStarted, 0) << "sounds played";
    EXPECT_EQ(gameplaycrowd::Walking(scene), gameplaycrowd::kEnemies) << "the crowd stayed whole";
}

TEST(TowerBattleAllocation, TheRealBattleSceneAtFullScaleAllocatesNothingOnceWarm) {
    ExpectTheRealSceneAllocatesNothingOnceWarm({}, true);
}

// The same on the tournament map whose waves are the largest and of the
// most kinds, its waves arriving over the crowd. They call themselves, so
// that a round takes longer and the crowd walks slower; and they grow
// stronger with every wave, so that after a round they outgrow the crowd's
// first-level towers and walk through: the window sees them spawn, fight
// the soldiers and leave, not die.
TEST(TowerBattleAllocation, ATournamentMapsSceneAtFullScaleAllocatesNothingOnceWarm) {
    ExpectTheRealSceneAllocatesNothingOnceWarm({GameMode::tournament, 18, 1500}, false);
}

} // namespace
} // namespace lw::test
