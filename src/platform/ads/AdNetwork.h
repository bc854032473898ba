#pragma once
// The ad network behind the game's ad-mediation wrapper: one ad unit per kind
// (rewarded video, interstitial, app-open) that loads, reports readiness,
// shows full screen and reports how the show ended and what it paid.
//
// Contract
// - Initialize gives the network its SDK key; `initialised` runs once, on
//   the frame loop, never inside the call. Before it every unit is unready
//   and Load and Show are refused (logged).
// - Load(kind) ends in one `loaded` or one `loadFailed` notice for that
//   kind. A unit holds at most one ad; loading a ready unit changes nothing
//   and reports `loaded` again; a load asked for while one is under way
//   joins it (its one notice answers both).
// - Show(kind, showId) takes the ready ad (the unit is unready afterwards)
//   and reports every later notice of that show with its showId, so that
//   a late notice can never be taken for another show's. A show of an
//   unready unit reports `displayFailed` at once (on the frame loop).
// - Notices of a show, in order: `revenuePaid` when it was displayed, then
//   for a rewarded video `rewarded` when it ran to its end, then `hidden`.
//   A display failure reports `displayFailed`; a network may also report
//   `hidden` after it (callers must take either as the show's end).
// - All notices run on the frame loop, never inside the call that caused
//   them; none runs after SetListener(nullptr-filled listener) or the
//   network's destruction.
// - Frame loop only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace lw {

enum class AdKind { rewarded = 0, interstitial = 1, appOpen = 2 };

std::string_view AdKindName(AdKind kind);

// What a paid impression reports: revenue in US dollars and where it came
// from.
struct AdInfo {
    double revenue = 0;
    std::string networkName;
    std::string adUnitIdentifier;
    std::string placement;
    std::string adFormat;
};

struct AdNetworkListener {
    std::function<void(AdKind)> loaded;
    std::function<void(AdKind, const std::string& error)> loadFailed;
    std::function<void(AdKind, uint64_t showId)> displayFailed;
    std::function<void(AdKind, uint64_t showId)> hidden;
    std::function<void(AdKind, uint64_t showId)> rewarded;
    std::function<void(AdKind, uint64_t showId, const AdInfo&)> revenuePaid;
};

// The build's identifiers of the game at the ad network (build settings,
// never in the source).
struct AdUnitIds {
    std::string sdkKey;
    std::string rewardID;
    std::string interstitialID;
    std::string appOpenID;

    const std::string& UnitOf(AdKind kind) const;
};

class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;
    virtual void Initialize(const AdUnitIds& ids, std::function<void()> initialised) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetListener(AdNetworkListener listener) = 0;
    virtual bool IsReady(AdKind kind) const = 0;
    virtual void Load(AdKind kind) = 0;
    virtual void Show(AdKind kind, uint64_t showId) = 0;
};

} // namespace lw
