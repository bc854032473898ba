#include "shell/GameScenes.h"

#include "data/EventDispatcher.h"
#include "data/GameSettings.h"
#include "platform/EventLog.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/Templates.h"
#include "platform/services/AppInfo.h"
#include "platform/services/SignInService.h"
#include "platform/ui/UIMethods.h"
#include "shell/AppOpenManager.h"
#include "shell/AudioManager.h"
#include "shell/Badges.h"
#include "shell/BoardIntro.h"
#include "shell/BoardRemoveAdsActivate.h"
#include "shell/BoardSettingsStart.h"
#include "shell/Board_UIs.h"
#include "shell/BonusEffect.h"
#include "shell/ButtonArena.h"
#include "shell/ButtonBeginerActivate.h"
#include "shell/ButtonPromotionActivate.h"
#include "shell/ButtonQuestActivate.h"
#include "shell/ButtonStageActivate.h"
#include "shell/ButtonTournament.h"
#include "shell/Crystal.h"
#include "shell/EffectManager.h"
#include "shell/EffectMove.h"
#include "shell/EquipmentPreview.h"
#include "shell/EquipmentStar.h"
#include "shell/GameInit.h"
#include "shell/GameLayout.h"
#include "shell/GameMenu_Controller.h"
#include "shell/GameMenu_Popup.h"
#include "shell/GameMenu_SoundTracks.h"
#include "shell/GameShellServices.h"
#include "shell/GameStart_Controller.h"
#include "shell/GameStart_SoundTracks.h"
#include "shell/Gem.h"
#include "shell/GiftPreview.h"
#include "shell/GraphicManager.h"
#include "shell/HintBoard.h"
#include "shell/InfoPopup.h"
#include "shell/LoadingManager.h"
#include "shell/MusicVolumeCatcher.h"
#include "shell/NoticeNode.h"
#include "shell/PopupConfirm.h"
#include "shell/PopupManager.h"
#include "shell/PopupNotice.h"
#include "shell/ProfileAvatar.h"
#include "shell/RecoverManager.h"
#include "shell/ShellComponents.h"
#include "shell/SortProfile.h"
#include "shell/SoundVolumeCatcher.h"
#include "shell/StageMapView.h"
#include "shell/Star.h"
#include "shell/StartConfig.h"
#include "shell/StartVersionCheck.h"
#include "shell/StaticInitial.h"

#include <map>
#include <string>
#include <vector>

namespace lw {
namespace {

struct ScenePart {
    std::string part;
    std::string parentPath;
};

std::map<std::string, std::vector<ScenePart>, std::less<>>& ExtraSceneParts() {
    static std::map<std::string, std::vector<ScenePart>, std::less<>> parts;
    return parts;
}

void BuildExtraPart(const ScenePart& extra) {
    Engine* engine = Engine::Current();
    GameObject* parent = engine ? engine->FindByPath(extra.parentPath) : nullptr;
    if (!parent) {
        LW_LOG_ERROR("the scene part " + extra.part + " has no parent " + extra.parentPath);
        return;
    }
    GameObject* made = Templates::Instantiate(extra.part, parent);
    if (!made) {
        LW_LOG_ERROR("the scene part " + extra.part + " could not be built");
        return;
    }
    if (Board_UIs* boards = parent->GetComponent<Board_UIs>())
        boards->AddBoard(made);
    if (PopupManager* popups = parent->GetComponent<PopupManager>()) {
        made->SetAsFirstSibling();
        popups->AddPopup(made);
    }
}

// A scene is its cameras, its own screen, the popups with the busy overlay,
// and the loading overlay on top, each a template of its own, then the
// parts the upper layers add.
void RegisterScene(const char* name, const char* screen) {
    std::vector<std::string> parts = {"shell/Cameras", std::string("shell/") + screen, "shell/Popups",
                                      "shell/LoadingOverlay"};
    SceneManager::RegisterScene(name, [parts, scene = std::string(name)] {
        for (const std::string& part : parts)
            if (!Templates::Instantiate(part))
                LW_LOG_ERROR("the scene part " + part + " could not be built");
        if (auto it = ExtraSceneParts().find(scene); it != ExtraSceneParts().end())
            for (const ScenePart& extra : it->second)
                BuildExtraPart(extra);
    });
}

void UseTestUser() {
    if (!GameSettings::TestService())
        return;
    if (auto* standIn = dynamic_cast<StandInSignIn*>(&SignInService())) {
        const AppInfo& app = AppInfo::Current();
        standIn->SetTestUser(SignInUser{app.deviceUniqueIdentifier, app.deviceName});
    }
}

} // namespace

void RegisterGameSceneComponents() {
    ComponentRegistry::Register<Board_UIs>("Board_UIs");
    ComponentRegistry::Register<PopupManager>("PopupManager");
    ComponentRegistry::Register<PopupNotice>("PopupNotice");
    ComponentRegistry::Register<PopupConfirm>("PopupConfirm");
    ComponentRegistry::Register<InfoPopup>("InfoPopup");
    ComponentRegistry::Register<GameLayout>("GameLayout");
    ComponentRegistry::Register<LoadingManager>("LoadingManager");
    ComponentRegistry::Register<GameStart_Controller>("GameStart_Controller");
    ComponentRegistry::Register<GameStart_SoundTracks>("GameStart_SoundTracks");
    ComponentRegistry::Register<AppOpenManager>("AppOpenManager");
    ComponentRegistry::Register<StartConfig>("StartConfig");
    ComponentRegistry::Register<StartVersionCheck>("StartVersionCheck");
    ComponentRegistry::Register<BoardIntro>("BoardIntro");
    ComponentRegistry::Register<BoardSettingsStart>("BoardSettingsStart");
    ComponentRegistry::Register<GameMenu_Popup>("GameMenu_Popup");
    ComponentRegistry::Register<GameMenu_SoundTracks>("GameMenu_SoundTracks");
    ComponentRegistry::Register<GameMenu_Controller>("GameMenu_Controller");
    ComponentRegistry::Register<StageMapView>("StageMapView");
    ComponentRegistry::Register<GraphicManager>("GraphicManager");
    ComponentRegistry::Register<ButtonQuestActivate>("ButtonQuestActivate");
    ComponentRegistry::Register<ButtonStageActivate>("ButtonStageActivate");
    ComponentRegistry::Register<BoardRemoveAdsActivate>("BoardRemoveAdsActivate");
    ComponentRegistry::Register<ButtonBeginerActivate>("ButtonBeginerActivate");
    ComponentRegistry::Register<ButtonPromotionActivate>("ButtonPromotionActivate");
    ComponentRegistry::Register<SortProfile>("SortProfile");
    ComponentRegistry::Register<ProfileAvatar>("ProfileAvatar");
    ComponentRegistry::Register<RecoverManager>("RecoverManager");
    ComponentRegistry::Register<SoundVolumeCatcher>("SoundVolumeCatcher");
    ComponentRegistry::Register<MusicVolumeCatcher>("MusicVolumeCatcher");
    ComponentRegistry::Register<ButtonArena>("ButtonArena");
    ComponentRegistry::Register<ButtonTournament>("ButtonTournament");
    ComponentRegistry::Register<NoticeNode>("NoticeNode");
    ComponentRegistry::Register<Star>("Star");
    ComponentRegistry::Register<HintBoard>("HintBoard");
    ComponentRegistry::Register<Gem>("Gem");
    ComponentRegistry::Register<Crystal>("Crystal");
    ComponentRegistry::Register<Badges>("Badges");
    ComponentRegistry::Register<EquipmentPreview>("EquipmentPreview");
    ComponentRegistry::Register<EquipmentStar>("EquipmentStar");
    ComponentRegistry::Register<EffectManager>("EffectManager");
    ComponentRegistry::Register<BonusEffect>("BonusEffect");
    ComponentRegistry::Register<EffectMove>("EffectMove");
    ComponentRegistry::Register<GiftPreview>("GiftPreview");

    UIMethods::Register<GameStart_Controller>("Continue", &GameStart_Controller::Continue);
    UIMethods::Register<RecoverManager>("Recover", &RecoverManager::Recover);
    UIMethods::Register<BoardIntro>("Next", &BoardIntro::Next);
    UIMethods::Register<BoardSettingsStart>("OpenPrivacyPolicy", &BoardSettingsStart::OpenPrivacyPolicy);
    UIMethods::Register<GiftPreview>("ShowInfo", &GiftPreview::ShowInfo);
    UIMethods::Register<Board_UIs>("OpenBoard", &Board_UIs::OpenBoard);
    UIMethods::Register<Board_UIs>("CloseBoard", &Board_UIs::CloseBoard);
    UIMethods::Register<PopupConfirm>("OnOk", &PopupConfirm::OnOk);
    UIMethods::Register<PopupConfirm>("OnCancel", &PopupConfirm::OnCancel);
    UIMethods::Register<PopupNotice>("Close", &PopupNotice::Close);
    UIMethods::Register<InfoPopup>("Close", &InfoPopup::Close);
    UIMethods::Register<GameLayout>("ButtonAction", &GameLayout::ButtonAction);
    UIMethods::Register<LockedBoardButton>("Select", &LockedBoardButton::Select);
    UIMethods::Register<StageMapView>("BackToMenu", &StageMapView::BackToMenu);
}

void RegisterGameScenes() {
    RegisterShellComponents();
    RegisterGameSceneComponents();
    GameShellServices::Install();
    UseTestUser();
    RegisterScene("GameStart", "StartScreen");
    RegisterScene("GameMenu", "MenuScreen");
    RegisterScene("GamePlay", "PlayScreen");
    SceneManager::AddRunOnLoad(&GameInit::Init);
    SceneManager::AddRunOnLoad(&StaticInitial::Init);
    SceneManager::AddRunOnLoad(&EventDispatcher::Init);
    SceneManager::AddRunOnLoad(&AudioManager::CreateInstance);
}

void AddScenePart(std::string scene, std::string part, std::string parentPath) {
    std::vector<ScenePart>& parts = ExtraSceneParts()[std::move(scene)];
    for (const ScenePart& p : parts)
        if (p.part == part && p.parentPath == parentPath)
            return;
    parts.push_back({std::move(part), std::move(parentPath)});
}

} // namespace lw
