/*
 * Changes scenes behind an overlay. LoadScene checks the request, picks a tip and starts a
 * coroutine on the current scene's overlay, which covers the scene, waits, loads in the background
 * and counts a percentage up before it lets the new scene activate. The tip is kept at file level
 * because it must outlast the old overlay. The next overlay's Start shows it again, plays the
 * opening clip and hides the cover.
 */
#include "shell/LoadingManager.h"

#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneInstance.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "shell/LanguageManager.h"
#include "shell/ShellContent.h"
#include "shell/ShellSound.h"
#include "shell/TimeGame.h"

#include <algorithm>
#include <cmath>

namespace lw {

namespace {

std::string g_tip;

float MoveTowards(float current, float target, float maxDelta) {
    // Lands exactly on the target once it is within one step, which the `shown >= real` test in
    // IELoadScene relies on to end its loop.
    if (std::fabs(target - current) <= maxDelta)
        return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

} // namespace

LoadingManager* LoadingManager::Instance() {
    return SceneInstance<LoadingManager>::Get();
}

const std::string& LoadingManager::sceneCurrent() {
    return SceneManager::ActiveSceneName();
}

const std::string& LoadingManager::tip() {
    return g_tip;
}

// A shown progress of 0.45 gives 50%. The clamp also takes off what the epsilon adds above 100.
std::string LoadingManager::ProgressText(float shownProgress) {
    // The small epsilon keeps 0.9 of single precision at 100 rather than 99.
    int percent = int(std::clamp(shownProgress * 100.f / kActivationProgress + 1e-4f, 0.f, 100.f));
    return LanguageManager::GetText("loading") + "... " + std::to_string(percent) + "%";
}

void LoadingManager::LoadScene(std::string_view sceneName) {
    if (!SceneManager::HasScene(sceneName)) {
        LW_LOG_ERROR("LoadScene: no scene named '" + std::string(sceneName) + "' is in the build");
        return;
    }
    LoadingManager* overlay = Instance();
    if (!overlay || !overlay->gameObject()->activeInHierarchy()) {
        LW_LOG_ERROR("LoadScene: the scene has no loading overlay to load '" + std::string(sceneName) + "'");
        return;
    }
    if (overlay->isLoading()) {
        LW_LOG_WARN("LoadScene: '" + std::string(sceneName) + "' asked for while a load is under way; ignored");
        return;
    }
    // Picked only after the checks above, so a refused request leaves the tip of the running load
    // alone.
    g_tip = ShellContent::RandomTowerTip();
    if (EventLog::Enabled())
        EventLog::Record("scene_load_requested", {{"name", std::string(sceneName)}});
    // The coroutine goes on after this call returns, so it gets its own copy of the name instead
    // of the view. The stored handle is what isLoading tests.
    overlay->m_loading = overlay->StartCoroutine(overlay->IELoadScene(std::string(sceneName)));
}

void LoadingManager::Reload() {
    LoadScene(SceneManager::ActiveSceneName());
}

void LoadingManager::Awake() {
    SceneInstance<LoadingManager>::Set(this);
}

void LoadingManager::Start() {
    if (Text* t = tipText.Get())
        t->text = g_tip;
    if (Text* t = progressText.Get())
        t->text = ProgressText(kActivationProgress);
    Animator* a = anim.Get();
    // Without the clip no end event would come to hide the cover, so it is hidden at once.
    if (!a || !a->GetClip("open")) {
        HideCover();
        return;
    }
    Handle<LoadingManager> self(this);
    AnimatorListener listener;
    listener.end = [self](const AnimatorClip& clip) {
        // The listener checks the clip's name because "close" plays on the same animator. The
        // loading test keeps the cover up when a new load began while "open" was still playing.
        if (LoadingManager* m = self.Get(); m && clip.name == "open" && !m->isLoading())
            m->HideCover();
    };
    m_animListener = a->AddListener(std::move(listener));
    a->Play("open");
}

void LoadingManager::OnDestroy() {
    SceneInstance<LoadingManager>::Clear(this);
}

void LoadingManager::HideCover() {
    if (GameObject* c = cover.Get())
        c->SetActive(false);
}

Routine LoadingManager::IELoadScene(std::string sceneName) {
    if (GameObject* c = cover.Get())
        c->SetActive(true);
    if (Animator* a = anim.Get())
        a->Play("close");
    ShellSound::StopMusic();
    if (Text* t = tipText.Get())
        t->text = g_tip;
    TimeGame::SetTimeScale(1);
    if (Text* t = progressText.Get())
        t->text = LanguageManager::GetText("loading") + "...";
    co_await WaitForSecondsRealtime{kWaitSeconds};

    std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync(sceneName);
    // Held back so that the new scene cannot replace this overlay before the label has counted up.
    op->allowSceneActivation = false;
    float shown = 0;
    while (true) {
        float real = op->progress();
        // Both conditions are needed: the scene must be ready and the label must have caught up.
        // As `shown` rises by at most the real frame time, a scene that is ready at once still
        // takes about 0.9 seconds to count.
        if (real >= kActivationProgress && shown >= real) {
            op->allowSceneActivation = true;
            co_return;
        }
        shown = MoveTowards(shown, std::min(real, kActivationProgress), Time::unscaledDeltaTime());
        if (Text* t = progressText.Get())
            t->text = ProgressText(shown);
        co_await WaitNextFrame{};
    }
}

} // namespace lw
