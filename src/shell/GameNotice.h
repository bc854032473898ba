#pragma once
// The standard notice and confirm popups of every Part, by text (callers
// pass a localised text or a fixed one), including the not-enough-currency
// confirms that lead to the shop.
//
// Every operation does nothing (after a log line) in a scene without the
// popup it needs: "NoticePopup" (PopupNotice) or "ConfirmPopup"
// (PopupConfirm). Frame loop only.

#include <functional>
#include <string>
#include <string_view>

namespace lw {

class GameNotice {
public:
    // `key`: the localisation key the text came from, for the event log
    // (empty for a text of no key).
    static void PushNotice(const std::string& text, std::string_view key = {});
    static void PushConfirm(const std::string& text, std::function<void()> callback, std::function<void()> cancel,
                            std::string_view key = {});
    // The localised text of `key`.
    static void PushNoticeKey(std::string_view key);
    static void PushConfirmKey(std::string_view key, std::function<void()> callback, std::function<void()> cancel);
    // "notice_notEnoughCrystal" with the crystal icon as {0}; OK opens the
    // shop on "TabCrystal"; no cancel operation.
    static void PushNoticeNotEnoughCrystal();
    // "notice_notEnoughGem" with the gem icon; OK opens the shop on "TabGem".
    static void PushNoticeNotEnoughGem();
    // "notice_confirmWatchAds"; OK runs the callback.
    static void PushConfirmWatchAds(std::function<void()> callback);
    // Opens "BoardShop" and selects its tab of that object name, when the
    // board takes tabs (IBoardTabs).
    static void OpenShop(const std::string& tabName);
};

// A board with tabs chosen by object name (the shop).
class IBoardTabs {
public:
    virtual ~IBoardTabs() = default;
    virtual void SelectTab(std::string_view tabName) = 0;
};

} // namespace lw
