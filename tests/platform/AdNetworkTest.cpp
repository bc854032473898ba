/*
 * Drives a ScriptedAdNetwork from a JSON script and checks which notices it sends, in what order
 * and in which frame. A recorder passes the network a listener and stamps each notice with the
 * number of the main-thread drain that delivered it, so one drain stands for one frame. Initialize
 * and Load take effect for the tests after a following drain, which is why drains stand between
 * the calls. The other tests cover refused scripts and a network that is not initialised yet or
 * already destroyed.
 */
#include "platform/MainThread.h"
#include "platform/ads/ScriptedAdNetwork.h"

#include <gtest/gtest.h>

namespace lw {
namespace {

// The notices of the network, one string per notice, with the frame (drain) it came in.
struct AdNetworkTestRecorder {
    std::vector<std::string> notices;
    int drain = 0;
    // The callbacks hold a pointer to this recorder, so it must stay in place for as long as a
    // notice may still arrive.
    AdNetworkListener Listener() {
        AdNetworkListener l;
        auto note = [this](std::string what) { notices.push_back(std::to_string(drain) + ":" + what); };
        l.loaded = [note](AdKind k) { note("loaded " + std::string(AdKindName(k))); };
        l.loadFailed = [note](AdKind k, const std::string&) { note("loadFailed " + std::string(AdKindName(k))); };
        l.displayFailed = [note](AdKind, uint64_t id) { note("displayFailed " + std::to_string(id)); };
        l.hidden = [note](AdKind, uint64_t id) { note("hidden " + std::to_string(id)); };
        l.rewarded = [note](AdKind, uint64_t id) { note("rewarded " + std::to_string(id)); };
        l.revenuePaid = [note](AdKind, uint64_t id, const AdInfo&) { note("revenue " + std::to_string(id)); };
        return l;
    }
    void Drain(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the drain, so a notice carries the number of the drain it arrives in.
            ++drain;
            MainThread::Drain();
        }
    }
};

TEST(AdNetworkTest, EachScriptedShowOutcomeReportsItsNoticesOneFrameApart) {
    ScriptedAdNetwork network;
    AdNetworkTestRecorder r;
    network.SetListener(r.Listener());
    network.Initialize({}, nullptr);
    r.Drain(1);
    ASSERT_EQ(network.LoadScript(R"({"rewarded": {"load": ["ready"],
        "show": ["completed", "closedEarly", "displayFailed", "displayFailedThenHidden", "hiddenThenRewarded"]}})"),
              std::nullopt);
    network.Load(AdKind::rewarded);
    network.Load(AdKind::rewarded);
    r.Drain(1);
    EXPECT_EQ(r.notices, (std::vector<std::string>{"2:loaded rewarded"})) << "a second load joins the first";
    network.Load(AdKind::rewarded);
    r.Drain(1);
    EXPECT_EQ(r.notices.back(), "3:loaded rewarded") << "loading a ready unit reports it ready again";
    // The count is of Load calls: the joined one and the one on a ready unit are included.
    EXPECT_EQ(network.loads(AdKind::rewarded), 3);
    const std::vector<std::vector<std::string>> expected = {
        {"revenue 1", "rewarded 1", "hidden 1"},
        {"revenue 2", "hidden 2"},
        {"displayFailed 3"},
        {"displayFailed 4", "hidden 4"},
        {"revenue 5", "hidden 5", "rewarded 5"},
    };
    for (uint64_t show = 1; show <= expected.size(); ++show) {
        network.Load(AdKind::rewarded);
        r.Drain(1);
        ASSERT_TRUE(network.IsReady(AdKind::rewarded));
        r.notices.clear();
        network.Show(AdKind::rewarded, show);
        EXPECT_FALSE(network.IsReady(AdKind::rewarded)) << "a show takes the ad";
        EXPECT_TRUE(r.notices.empty()) << "never inside the call";
        int start = r.drain;
        // One frame more than the longest list of three notices, so a surplus notice would show
        // up.
        r.Drain(4);
        std::vector<std::string> got;
        for (size_t i = 0; i < r.notices.size(); ++i) {
            // Notice i must come i + 1 drains after the show. For show 1, start is 4, so its three
            // notices carry 5, 6 and 7.
            EXPECT_EQ(r.notices[i].substr(0, r.notices[i].find(':')), std::to_string(start + 1 + int(i)));
            got.push_back(r.notices[i].substr(r.notices[i].find(':') + 1));
        }
        EXPECT_EQ(got, expected[show - 1]);
    }
    r.notices.clear();
    network.Show(AdKind::interstitial, 9);
    r.Drain(1);
    EXPECT_EQ(r.notices, (std::vector<std::string>{std::to_string(r.drain) + ":displayFailed 9"}))
        << "an unready unit fails to display";
}

TEST(AdNetworkTest, AScriptWithAFaultIsRefusedWholeAndChangesNothing) {
    for (const char* script : {"[]", R"({"banner": {}})", R"({"rewarded": {"load": ["maybe"]}})",
                               R"({"rewarded": {"show": ["completed", 3]}})", R"({"rewarded": {"load": "ready"}})",
                               R"({"rewarded": {"speed": []}})", "{not json"}) {
        ScriptedAdNetwork network;
        EXPECT_TRUE(network.LoadScript(script).has_value()) << script;
    }
    ScriptedAdNetwork network;
    network.Initialize({}, nullptr);
    MainThread::Drain();
    // LoadScript returns the fault, so a filled optional means refusal. The appOpen part is valid
    // by itself; had it been applied before "x" was met, the load below would fail.
    ASSERT_TRUE(network.LoadScript(R"({"appOpen": {"load": ["fail"]}, "rewarded": {"load": ["fail", "x"]}})"));
    network.Load(AdKind::appOpen);
    MainThread::Drain();
    EXPECT_TRUE(network.IsReady(AdKind::appOpen)) << "the refused script left the default (ready) in place";
}

TEST(AdNetworkTest, NothingLoadsOrArrivesBeforeInitialisationOrAfterTheNetworkGoes) {
    // Declared outside the network's scope, so a notice sent after the network's end would still
    // be recorded.
    AdNetworkTestRecorder r;
    {
        ScriptedAdNetwork network;
        network.SetListener(r.Listener());
        network.Load(AdKind::rewarded);
        EXPECT_FALSE(network.IsReady(AdKind::rewarded));
        EXPECT_EQ(network.loads(AdKind::rewarded), 0);
        network.Initialize({}, nullptr);
        MainThread::Drain();
        // This load is still waiting for a drain when the scope destroys the network.
        network.Load(AdKind::rewarded);
    }
    r.Drain(3);
    EXPECT_TRUE(r.notices.empty());
}

} // namespace
} // namespace lw
