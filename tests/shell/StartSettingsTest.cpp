/*
 * Runs the start scene to check the notification permission request made on starting and the
 * volume sliders on its settings board. A test puts its stored volumes or its permission answer in
 * place first and then loads the scene, because the scene reads them as it starts or as the board
 * opens. The slider tests press at real screen positions and compare what the audio manager has
 * stored with what the board shows.
 */
#include "GameSceneTestSupport.h"

#include "platform/services/Notifications.h"
#include "platform/ui/Slider.h"
#include "shell/AudioManager.h"

#include <algorithm>

namespace lw {
namespace {

constexpr const char* kStart = "StartScreen/Canvas/Start";
constexpr const char* kBoard = "StartScreen/Canvas/Boards/BoardSettingsStart";
constexpr const char* kSound = "StartScreen/Canvas/Boards/BoardSettingsStart/Panel/Sound/Slider";
constexpr const char* kMusic = "StartScreen/Canvas/Boards/BoardSettingsStart/Panel/Music/Slider";

class StartSettingsTest : public GameSceneTest {
protected:
    // The service is dropped before and after the test, so a permission granted in one test does
    // not reach the next.
    StartSettingsTest() { SetNotifications(nullptr); }
    ~StartSettingsTest() override { SetNotifications(nullptr); }

    StandInNotifications& notifications() { return static_cast<StandInNotifications&>(Notifications()); }

    // A failed ASSERT leaves just this function, not the test that called it.
    void StartAndOpenSettings() {
        driver.LoadScene("GameStart");
        ASSERT_TRUE(driver.RunUntil([&] { return Shown(kStart); }, 60));
        WaitOverlayOpen();
        ASSERT_TRUE(driver.Tap("StartScreen/Canvas/Settings"));
        ASSERT_TRUE(Shown(kBoard));
    }
    Slider* slider(const char* path) { return driver.FindComponent<Slider>(path); }
    // A press at the given fraction along the slider's track.
    void PressAt(const char* path, float fraction) {
        // Fraction 0 is the track's left edge and 1 its right. The slider's value lands close to
        // the fraction rather than exactly on it, hence the tolerance of 0.02 in the checks.
        RectTransform* track = driver.FindComponent<RectTransform>(path);
        Rect r = track->ScreenRect();
        Vector2 at{r.x + r.width * fraction, r.y + r.height * 0.5f};
        driver.PointerDown(at);
        driver.PointerUp(at);
        driver.Step();
    }
};

TEST_F(StartSettingsTest, AStartAsksForTheNotificationPermissionWhenItIsNotGranted) {
    driver.LoadScene("GameStart");
    driver.Step();
    ASSERT_EQ(CountService("Notifications", "RequestPermission"), 1u);
    auto call = driver.Events("service_call");
    auto it = std::find_if(call.begin(), call.end(),
                           [](const nlohmann::json& e) { return e.value("service", "") == "Notifications"; });
    EXPECT_EQ(it->value("permission", ""), "android.permission.POST_NOTIFICATIONS");
    // The fallback is the opposite of the expected value, so an event without the field fails the
    // check.
    EXPECT_EQ(it->value("granted", true), false);
    EXPECT_TRUE(driver.RunUntil([&] { return Shown(kStart); }, 60)) << "the answer is not awaited";
}

TEST_F(StartSettingsTest, AStartAsksNothingOnceThePermissionIsGranted) {
    PrepareReturningPlayer(3);
    notifications().SetGranted(true);
    driver.LoadScene("GameStart");
    driver.Step();
    EXPECT_EQ(CountService("Notifications", "RequestPermission"), 0u);
    EXPECT_EQ(notifications().requests(), 0);
}

TEST_F(StartSettingsTest, TheSlidersShowTheStoredVolumesAndStoreThePlayersChanges) {
    AudioManager::SetVolumeSound(0.4f);
    AudioManager::SetVolumeMusic(0.2f);
    StartAndOpenSettings();
    EXPECT_FLOAT_EQ(slider(kSound)->value(), 0.4f);
    EXPECT_FLOAT_EQ(slider(kMusic)->value(), 0.2f);
    EXPECT_EQ(Text(std::string(kSound) + "/Value"), "") << "no label before the first change";

    PressAt(kSound, 0.75f);
    EXPECT_NEAR(AudioManager::VolumeSound(), 0.75f, 0.02f);
    EXPECT_FLOAT_EQ(AudioManager::VolumeMusic(), 0.2f);
    // The percentage is truncated, not rounded: a value of 0.756 reads 75%.
    EXPECT_EQ(Text(std::string(kSound) + "/Value"), std::to_string(int(slider(kSound)->value() * 100)) + "%");
    PressAt(kMusic, 0.1f);
    EXPECT_NEAR(AudioManager::VolumeMusic(), 0.1f, 0.02f);

    // Closing and opening again shows what was stored, without writing it.
    ASSERT_TRUE(driver.Tap(std::string(kBoard) + "/Panel/Close"));
    // Changed while the board is closed, so a slider that kept its old position of about 0.75
    // would be noticed.
    AudioManager::SetVolumeSound(0.5f);
    ASSERT_TRUE(driver.Tap("StartScreen/Canvas/Settings"));
    EXPECT_FLOAT_EQ(slider(kSound)->value(), 0.5f);
    EXPECT_FLOAT_EQ(slider(kMusic)->value(), AudioManager::VolumeMusic());
    // Setting a slider from the store must not count as a change by the player, or opening the
    // board could write a volume back.
    EXPECT_FLOAT_EQ(AudioManager::VolumeSound(), 0.5f);
}

} // namespace
} // namespace lw
