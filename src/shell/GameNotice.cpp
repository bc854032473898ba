/*
 * Turns a text or a localisation key into a popup. The key variants look the text up and pass the
 * key along with it, so everything ends in PushNotice or PushConfirm, which ask PopupManager for
 * the popup and fill it. The two currency confirms add an OK operation that leads to OpenShop.
 */
#include "shell/GameNotice.h"

#include "data/TextIcon.h"
#include "platform/GameObject.h"
#include "shell/Board_UIs.h"
#include "shell/LanguageManager.h"
#include "shell/PopupConfirm.h"
#include "shell/PopupManager.h"
#include "shell/PopupNotice.h"

namespace lw {

void GameNotice::PushNotice(const std::string& text, std::string_view key) {
    if (PopupNotice* p = PopupManager::OpenPopup<PopupNotice>("NoticePopup"))
        p->Show(text, key);
}

void GameNotice::PushConfirm(const std::string& text, std::function<void()> callback, std::function<void()> cancel,
                             std::string_view key) {
    // When no popup opens, neither operation is run or kept, so a caller must not count on one of
    // them being called.
    if (PopupConfirm* p = PopupManager::OpenPopup<PopupConfirm>("ConfirmPopup"))
        p->Show(text, std::move(callback), std::move(cancel), key);
}

void GameNotice::PushNoticeKey(std::string_view key) {
    PushNotice(LanguageManager::GetText(key), key);
}

void GameNotice::PushConfirmKey(std::string_view key, std::function<void()> callback, std::function<void()> cancel) {
    PushConfirm(LanguageManager::GetText(key), std::move(callback), std::move(cancel), key);
}

void GameNotice::PushNoticeNotEnoughCrystal() {
    PushConfirm(
        LanguageManager::GetTextFormat("notice_notEnoughCrystal", {TextIcon::crystal}), [] { OpenShop("TabCrystal"); },
        nullptr, "notice_notEnoughCrystal");
}

void GameNotice::PushNoticeNotEnoughGem() {
    PushConfirm(
        LanguageManager::GetTextFormat("notice_notEnoughGem", {TextIcon::gem}), [] { OpenShop("TabGem"); }, nullptr,
        "notice_notEnoughGem");
}

void GameNotice::PushConfirmWatchAds(std::function<void()> callback) {
    PushConfirmKey("notice_confirmWatchAds", std::move(callback), nullptr);
}

void GameNotice::OpenShop(const std::string& tabName) {
    Board_UIs* boards = Board_UIs::Instance();
    if (!boards) {
        LW_LOG_ERROR("no board registry in this scene for the shop");
        return;
    }
    GameObject* shop = boards->OpenAndReturnBoard("BoardShop");
    if (!shop)
        return;
    // IBoardTabs is not a Component, so each component is tested with dynamic_cast and the first
    // match gets the tab. Without a match the shop stays open with no tab chosen here.
    for (const auto& c : shop->components())
        if (auto* tabs = dynamic_cast<IBoardTabs*>(c.get())) {
            tabs->SelectTab(tabName);
            return;
        }
}

} // namespace lw
