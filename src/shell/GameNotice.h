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
    static void PushNotice(const std::string& text);
    static void PushConfirm(const std::string& text, std::function<void()> callback, std::function<void()> cancel);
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
