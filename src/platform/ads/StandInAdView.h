#pragma once
// The full-screen stand-in ad of a windowed run: a dark screen over
// everything (it takes every touch) with a title, a countdown of real time
// and a close button. The close button works at any time; `ended` runs
// once, with whether the countdown had run out, and the view destroys its
// object. Real time is counted because the game's time stands still while
// a rewarded video plays.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ui/Text.h"

#include <functional>
#include <memory>

namespace lw {

class StandInAdView final : public Component {
public:
    static constexpr const char* kObjectName = "StandInAd";
    static constexpr int kSortingOrder = 32000;

    // Makes the persistent ad object with its view, counting `seconds`.
    // `slot` names the view while it lives and is cleared when it goes (a
    // handle could name an object of a later engine).
    static StandInAdView* Open(AdKind kind, float seconds, std::function<void(bool ranToEnd)> ended,
                               std::shared_ptr<StandInAdView*> slot = nullptr);

    void Close();
    bool finished() const { return m_remaining <= 0; }

    void Update() override;
    void OnDestroy() override;

private:
    void Build();
    void ShowRemaining();

    AdKind m_kind = AdKind::rewarded;
    float m_remaining = 0;
    int m_shownSeconds = -1;
    bool m_closed = false;
    Handle<Text> m_countdown;
    std::function<void(bool)> m_ended;
    std::shared_ptr<StandInAdView*> m_slot;
};

} // namespace lw
