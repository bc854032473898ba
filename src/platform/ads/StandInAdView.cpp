/*
 * Puts up a full-screen ad object, counts its time down frame by frame and reports on closing
 * whether the countdown had run out. Open fills in the fields before it calls Build, because the
 * labels depend on the kind and the remaining time. Close can come from the button or from whoever
 * holds the view, and the slot shared with the caller is emptied when the component is destroyed.
 */
#include "platform/ads/StandInAdView.h"

#include "platform/Engine.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/StandInScreen.h"

#include <cmath>
#include <string>

namespace lw {
StandInAdView* StandInAdView::Open(AdKind kind, float seconds, std::function<void(bool ranToEnd)> ended,
                                   std::shared_ptr<StandInAdView*> slot) {
    GameObject* o = CreateObject(kObjectName);
    DontDestroyOnLoad(o);
    auto* view = o->AddComponent<StandInAdView>();
    view->m_kind = kind;
    view->m_remaining = seconds;
    view->m_ended = std::move(ended);
    view->m_slot = std::move(slot);
    if (view->m_slot)
        *view->m_slot = view;
    view->Build();
    EventLog::Record("stand_in_ad", {{"call", "Open"}, {"kind", AdKindName(kind)}, {"seconds", seconds}});
    return view;
}

void StandInAdView::Build() {
    GameObject* root = gameObject();
    StandInScreen::Cover(root, kSortingOrder, {0.06f, 0.07f, 0.1f, 1});

    GameObject* title = CreateObject("Title", root);
    StandInScreen::Anchor(title, {0, 0.6f}, {1, 0.8f});
    StandInScreen::Label(title, "Text",
                         m_kind == AdKind::rewarded
                             ? "Stand-in rewarded video"
                             : std::string("Stand-in ad (") + std::string(AdKindName(m_kind)) + ")",
                         48);

    GameObject* countdown = CreateObject("Countdown", root);
    StandInScreen::Anchor(countdown, {0, 0.4f}, {1, 0.55f});
    m_countdown = Handle<Text>(StandInScreen::Label(countdown, "Text", "", 32));

    GameObject* close = CreateObject("Close", root);
    StandInScreen::Anchor(close, {1, 1}, {1, 1}, {-110, -50}, {180, 64});
    auto* plate = close->AddComponent<Image>();
    plate->color = {0.85f, 0.85f, 0.85f, 1};
    auto* button = close->AddComponent<Button>();
    // The listener holds a handle instead of `this`, so a click that arrives after the view is
    // gone finds null and does nothing.
    Handle<StandInAdView> self(this);
    button->onClick.AddListener([self] {
        if (StandInAdView* v = self.Get())
            v->Close();
    });
    Text* caption = StandInScreen::Label(close, "Text", "Close", 28);
    caption->color = {0.1f, 0.1f, 0.1f, 1};
    ShowRemaining();
}

void StandInAdView::ShowRemaining() {
    Text* t = m_countdown.Get();
    if (!t)
        return;
    // Rounding up keeps the text in step with finished(): 4.2 s left reads "5 s", and 0 appears
    // only once the remaining time is at or below zero.
    int seconds = int(std::ceil(std::max(m_remaining, 0.f)));
    // The text is rewritten only when the whole second changes. The field starts at -1, which the
    // clamped value never equals, so the call from Build always writes.
    if (seconds == m_shownSeconds)
        return;
    m_shownSeconds = seconds;
    if (seconds > 0)
        t->text = (m_kind == AdKind::rewarded ? "Reward in " : "Ends in ") + std::to_string(seconds) + " s";
    else
        t->text = m_kind == AdKind::rewarded ? "Reward earned: close the ad" : "Close the ad";
}

void StandInAdView::Update() {
    if (m_closed)
        return;
    if (m_remaining > 0)
        m_remaining -= Time::unscaledDeltaTime();
    ShowRemaining();
}

void StandInAdView::OnDestroy() {
    // A newer view may have taken the slot before this one is destroyed, so only the view's own
    // entry is cleared.
    if (m_slot && *m_slot == this)
        *m_slot = nullptr;
}

void StandInAdView::Close() {
    if (m_closed)
        return;
    // Set before the callback runs, so a second Close, even one made from inside the callback,
    // returns at once.
    m_closed = true;
    bool ranToEnd = finished();
    EventLog::Record("stand_in_ad", {{"call", "Close"}, {"kind", AdKindName(m_kind)}, {"ranToEnd", ranToEnd}});
    // The callback moves to a local so that it runs from storage the view does not own, the view's
    // object having already been passed to Destroy.
    std::function<void(bool)> ended = std::move(m_ended);
    m_ended = nullptr;
    Destroy(gameObject());
    if (ended)
        ended(ranToEnd);
}

} // namespace lw
