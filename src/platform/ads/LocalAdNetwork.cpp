/*
 * Turns load and show calls into listener notices that are posted, not called directly. Initialize
 * posts the step that opens the network; Load then settles its outcome at once but fills the unit
 * in a posted step. Show empties the unit and hands over to the subclass's Present, which builds
 * its notices with Revenue, Rewarded, Hidden and DisplayFailed and queues them through
 * PostSequence. The shared block behind m_shared holds the listener and also tells posted work
 * whether the network still exists.
 */
#include "platform/ads/LocalAdNetwork.h"

#include "platform/EventLog.h"
#include "platform/Log.h"
#include "platform/MainThread.h"

namespace lw {

std::string_view AdKindName(AdKind kind) {
    switch (kind) {
    case AdKind::rewarded:
        return "rewarded";
    case AdKind::interstitial:
        return "interstitial";
    case AdKind::appOpen:
        return "appOpen";
    }
    return "unknown";
}

const std::string& AdUnitIds::UnitOf(AdKind kind) const {
    switch (kind) {
    case AdKind::rewarded:
        return rewardID;
    case AdKind::interstitial:
        return interstitialID;
    case AdKind::appOpen:
        return appOpenID;
    }
    return rewardID;
}

struct LocalAdNetwork::Shared {
    AdNetworkListener listener;
};

namespace {

using Step = std::function<void(const AdNetworkListener&)>;

// The next step is posted only after the current one has run, which keeps the order and gives each
// step its own turn of the loop. The list is held by shared_ptr because it must outlive the call
// that queued it. An empty list posts nothing.
void RunSequence(std::weak_ptr<void> owner, std::shared_ptr<std::vector<Step>> steps, size_t index,
                 const AdNetworkListener* listener) {
    if (index >= steps->size())
        return;
    MainThread::Post([owner, steps, index, listener] {
        // The raw listener pointer points into the block that owner watches, so this check has to
        // come before it is used.
        if (owner.expired())
            return;
        (*steps)[index](*listener);
        RunSequence(owner, steps, index + 1, listener);
    });
}

const char* FormatOf(AdKind kind) {
    switch (kind) {
    case AdKind::rewarded:
        return "REWARDED";
    case AdKind::interstitial:
        return "INTER";
    case AdKind::appOpen:
        return "APPOPEN";
    }
    return "";
}

} // namespace

LocalAdNetwork::LocalAdNetwork() : m_shared(std::make_shared<Shared>()) {}

LocalAdNetwork::~LocalAdNetwork() = default;

void LocalAdNetwork::Initialize(const AdUnitIds& ids, std::function<void()> initialised) {
    m_ids = ids;
    EventLog::Record("ad_network", {{"call", "Initialize"}, {"keyGiven", !ids.sdkKey.empty()}});
    // The posted call captures a bare this; the weak pointer expires with the network, and the
    // call then returns without touching a member.
    std::weak_ptr<Shared> owner = m_shared;
    MainThread::Post([this, owner, initialised = std::move(initialised)] {
        if (owner.expired())
            return;
        // Set before the callback, so that the callback itself may already call Load.
        m_initialized = true;
        if (initialised)
            initialised();
    });
}

void LocalAdNetwork::SetListener(AdNetworkListener listener) {
    m_shared->listener = std::move(listener);
}

bool LocalAdNetwork::IsReady(AdKind kind) const {
    return m_initialized && m_ready[size_t(kind)];
}

void LocalAdNetwork::SetLoadScript(AdKind kind, std::vector<AdLoadOutcome> outcomes) {
    // Replaces what was left of an earlier script. A load under way keeps the outcome it took when
    // it started.
    m_loadScript[size_t(kind)] = std::deque<AdLoadOutcome>(outcomes.begin(), outcomes.end());
}

void LocalAdNetwork::Load(AdKind kind) {
    size_t k = size_t(kind);
    if (!m_initialized) {
        // A load refused here gets no notice at all, so a caller waiting for loadFailed would wait
        // forever.
        LW_LOG_WARN("ad network: load of " + std::string(AdKindName(kind)) + " before initialisation refused");
        return;
    }
    // Counts ready and joined loads too, so this can exceed the number of script entries used.
    ++m_loads[k];
    if (m_ready[k]) {
        PostSequence({[kind](const AdNetworkListener& l) {
            if (l.loaded)
                l.loaded(kind);
        }});
        return;
    }
    // Leaving before the script is read keeps a joined load from using up an entry: with fail,
    // ready queued, two loads in a row take only the fail, and ready waits for the next load.
    if (m_loading[k])
        return;
    AdLoadOutcome outcome = AdLoadOutcome::ready;
    if (!m_loadScript[k].empty()) {
        outcome = m_loadScript[k].front();
        m_loadScript[k].pop_front();
    }
    EventLog::Record("ad_network", {{"call", "Load"},
                                    {"kind", AdKindName(kind)},
                                    {"outcome", outcome == AdLoadOutcome::ready ? "ready" : "fail"}});
    m_loading[k] = true;
    // The flags change before the listener is called, so a listener that calls Load from
    // loadFailed starts a new load instead of joining the finished one, and one that calls Show
    // from loaded finds the unit ready.
    PostSequence({[this, kind, outcome](const AdNetworkListener& l) {
        size_t i = size_t(kind);
        m_loading[i] = false;
        if (outcome == AdLoadOutcome::ready) {
            m_ready[i] = true;
            if (l.loaded)
                l.loaded(kind);
        } else if (l.loadFailed) {
            l.loadFailed(kind, "no fill");
        }
    }});
}

void LocalAdNetwork::Show(AdKind kind, uint64_t showId) {
    size_t k = size_t(kind);
    // This also covers a network not yet initialised: unlike Load, such a show is answered, with
    // displayFailed, and is not counted in m_shows.
    if (!IsReady(kind)) {
        EventLog::Record("ad_network",
                         {{"call", "Show"}, {"kind", AdKindName(kind)}, {"show", showId}, {"ready", false}});
        PostSequence({DisplayFailed(kind, showId)});
        return;
    }
    // Emptied before Present, so a second Show straight after this one fails, and a Load made
    // during the show fills the unit for the next.
    m_ready[k] = false;
    ++m_shows[k];
    EventLog::Record("ad_network", {{"call", "Show"}, {"kind", AdKindName(kind)}, {"show", showId}, {"ready", true}});
    Present(kind, showId);
}

void LocalAdNetwork::PostSequence(std::vector<Step> steps) {
    RunSequence(std::weak_ptr<void>(m_shared), std::make_shared<std::vector<Step>>(std::move(steps)), 0,
                &m_shared->listener);
}

AdInfo LocalAdNetwork::InfoFor(AdKind kind) const {
    AdInfo info;
    info.revenue = kRevenue[size_t(kind)];
    info.networkName = kNetworkName;
    info.adUnitIdentifier = m_ids.UnitOf(kind);
    info.placement = std::string(AdKindName(kind));
    info.adFormat = FormatOf(kind);
    return info;
}

Step LocalAdNetwork::Revenue(AdKind kind, uint64_t showId) const {
    // The info is built now and captured by value, so the step needs nothing from the network when
    // it runs.
    return [kind, showId, info = InfoFor(kind)](const AdNetworkListener& l) {
        if (l.revenuePaid)
            l.revenuePaid(kind, showId, info);
    };
}

Step LocalAdNetwork::Rewarded(AdKind kind, uint64_t showId) {
    return [kind, showId](const AdNetworkListener& l) {
        if (l.rewarded)
            l.rewarded(kind, showId);
    };
}

Step LocalAdNetwork::Hidden(AdKind kind, uint64_t showId) {
    return [kind, showId](const AdNetworkListener& l) {
        if (l.hidden)
            l.hidden(kind, showId);
    };
}

Step LocalAdNetwork::DisplayFailed(AdKind kind, uint64_t showId) {
    return [kind, showId](const AdNetworkListener& l) {
        if (l.displayFailed)
            l.displayFailed(kind, showId);
    };
}

} // namespace lw
