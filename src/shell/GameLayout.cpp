/*
 * Static calls from elsewhere reach the scene's overlay through Require, which finds the instance
 * that Awake registered and OnDestroy withdraws, and logs when there is none. They then switch the
 * two objects behind its handles, skipping a handle that is empty. CallButtonProcessing leaves an
 * operation in callbackButton, and ButtonAction, which runs on the instance itself, takes it out
 * and runs it once.
 */
#include "shell/GameLayout.h"

#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneInstance.h"

namespace lw {

namespace {

GameLayout* Require(const char* call) {
    GameLayout* l = GameLayout::Instance();
    if (!l)
        LW_LOG_WARN(std::string("GameLayout.") + call + ": no busy overlay in this scene");
    return l;
}

} // namespace

GameLayout* GameLayout::Instance() {
    return SceneInstance<GameLayout>::Get();
}

void GameLayout::Awake() {
    SceneInstance<GameLayout>::Set(this);
}

void GameLayout::OnDestroy() {
    SceneInstance<GameLayout>::Clear(this);
}

void GameLayout::ShowProcess(bool value) {
    GameLayout* l = Require("ShowProcess");
    if (!l)
        return;
    if (GameObject* p = l->process.Get()) {
        // Compared before SetActive, so repeated calls with the same value leave one record per
        // change.
        if (p->activeSelf() != value && EventLog::Enabled())
            EventLog::Record("busy_overlay", {{"shown", value}});
        p->SetActive(value);
    }
}

void GameLayout::CallButtonProcessing(const std::string& buttonName, std::function<void()> callback) {
    GameLayout* l = Require("CallButtonProcessing");
    if (!l)
        return;
    if (Text* t = l->buttonCancelProcessText.Get())
        t->text = buttonName;
    l->callbackButton = std::move(callback);
    if (GameObject* b = l->buttonCancelProcess.Get())
        b->SetActive(true);
}

// Only the button is hidden; the kept operation stays in callbackButton until it is replaced or
// run.
void GameLayout::CancelButtonProcessing() {
    GameLayout* l = Require("CancelButtonProcessing");
    if (!l)
        return;
    if (GameObject* b = l->buttonCancelProcess.Get())
        b->SetActive(false);
}

void GameLayout::ButtonAction() {
    // Taken into a local first: the operation may call CallButtonProcessing, which assigns
    // callbackButton and would otherwise replace the function while it runs.
    std::function<void()> operation = std::move(callbackButton);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly; a second
    // press then finds nothing to run.
    callbackButton = nullptr;
    if (GameObject* b = buttonCancelProcess.Get())
        b->SetActive(false);
    if (operation)
        operation();
}

bool GameLayout::IsProcessShown() {
    // Uses Instance rather than Require, so asking in a scene without the overlay gives false and
    // logs nothing.
    GameLayout* l = Instance();
    GameObject* p = l ? l->process.Get() : nullptr;
    return p && p->activeInHierarchy();
}

bool GameLayout::IsCancelShown() {
    GameLayout* l = Instance();
    GameObject* b = l ? l->buttonCancelProcess.Get() : nullptr;
    return b && b->activeInHierarchy();
}

} // namespace lw
