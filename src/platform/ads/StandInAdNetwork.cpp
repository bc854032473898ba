/*
 * Shows an ad by opening a view and turns the closing of that view into notices: revenue is posted
 * at once, and a reward, when earned, goes ahead of the hidden notice.
 */
#include "platform/ads/StandInAdNetwork.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ads/StandInAdView.h"

namespace lw {

// The flag drops before Close because Close runs the callback on the spot, and the callback must
// find the network gone.
StandInAdNetwork::~StandInAdNetwork() {
    *m_alive = false;
    if (StandInAdView* view = *m_view)
        view->Close();
}

void StandInAdNetwork::Present(AdKind kind, uint64_t showId) {
    // Closing the earlier view posts its closing notices before the revenue of the new show.
    if (StandInAdView* earlier = *m_view)
        earlier->Close();
    PostSequence({Revenue(kind, showId)});
    std::weak_ptr<bool> alive = m_alive;
    StandInAdView::Open(
        kind, m_seconds,
        [this, alive, kind, showId](bool ranToEnd) {
            if (alive.expired() || !*alive.lock())
                return;
            if (kind == AdKind::rewarded && ranToEnd)
                PostSequence({Rewarded(kind, showId), Hidden(kind, showId)});
            else
                PostSequence({Hidden(kind, showId)});
        },
        m_view);
}

} // namespace lw
