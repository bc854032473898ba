/*
 * Turns scene names into built object trees, and keeps the list of extra parts that higher layers
 * splice into the menu screen and the popups. AddMenuPart and AddPopupPart append to one
 * process-wide list, which BuildScreen reads at each build to patch the screen's JSON in memory
 * before instantiating it. RegisterScene only stores a builder, so a part may be added after
 * registration as long as it comes before the build. RegisterGameScenes fills the component and
 * button-method registries before it registers a scene.
 */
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
#include "shell/GiftPreviewNormal.h"
#include "shell/GraphicManager.h"
#include "shell/HeroProcess.h"
#include "shell/HintBoard.h"
#include "shell/InfoPopup.h"
#include "shell/LoadingManager.h"
#include "shell/MusicVolumeCatcher.h"
#include "shell/NoticeNode.h"
#include "shell/PopTarget.h"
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

#include "platform/Assets.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace lw {
namespace {

// One template to splice into a screen. Popup parts use the same record, with `screen` telling
// them apart from menu parts. The field order matters, because both Add functions fill the record
// by position.
struct MenuPart {
    // The screen template the part is included in (the menu screen, the popups).
    std::string screen;
    // Child names joined by '/', matched exactly from the tree's root down. The root's own name is
    // not part of the path, and an empty path means the root itself.
    std::string parentPath;
    std::string templateName;
    std::string name;
    bool active = true;
    // The sibling to insert in front of. When empty, or when no sibling has that name, the part
    // goes last. It may name a part added earlier, since parts are spliced in list order.
    std::string before;
};

// Created on the first call, so a layer may add parts at any point of start-up without depending
// on the order in which statics are initialised. There is no lock around it.
std::vector<MenuPart>& MenuParts() {
    static std::vector<MenuPart> parts;
    return parts;
}

// These must equal the strings RegisterScene builds ("shell/" plus the screen, and
// "shell/Popups"). BuildScreen matches parts by comparing them, and a part whose screen matches
// nothing is left out without a log line.
constexpr const char* kMenuScreen = "shell/MenuScreen";
constexpr const char* kPopups = "shell/Popups";

// Returns the first direct child of that name, or null when there is no children array or no
// match. The pointer leads into the caller's tree, so edits through it change that tree, and it
// goes stale once the array around it grows.
nlohmann::json* ChildNamed(nlohmann::json& node, std::string_view name) {
    auto children = node.find("children");
    if (children == node.end() || !children->is_array())
        return nullptr;
    for (nlohmann::json& child : *children) {
        auto n = child.find("name");
        // get_ref throws on a value that is not a string, so the type is tested first and a child
        // without a proper name is passed over.
        if (n != child.end() && n->is_string() && n->get_ref<const std::string&>() == name)
            return &child;
    }
    return nullptr;
}

// A screen template with the parts of the layers above included.
GameObject* BuildScreen(const std::string& screen) {
    // A screen without parts takes the ordinary template path and skips the JSON patching below.
    bool any =
        std::any_of(MenuParts().begin(), MenuParts().end(), [&](const MenuPart& p) { return p.screen == screen; });
    if (!any)
        return Templates::Instantiate(screen);
    // The tree is this call's own copy. Splicing changes this build only, and the next one starts
    // from the asset again with whatever the list holds then.
    std::optional<nlohmann::json> tree = Assets::LoadJson("templates/" + screen);
    // Without a usable tree the screen is still instantiated the plain way, but without its extra
    // parts.
    if (!tree || !tree->is_object())
        return Templates::Instantiate(screen);
    for (const MenuPart& part : MenuParts()) {
        if (part.screen != screen)
            continue;
        nlohmann::json* parent = &*tree;
        // Walks one name per pass. For "Canvas/Boards" the first pass has at = 0 and slash = 6 and
        // takes "Canvas"; the second has at = 7 and slash = 13, the path's length, and takes
        // "Boards"; at = 14 then ends the loop. The test for an empty path is needed, as otherwise
        // the loop would look for a child with an empty name.
        for (size_t at = 0; parent && !part.parentPath.empty() && at <= part.parentPath.size();) {
            size_t slash = std::min(part.parentPath.find('/', at), part.parentPath.size());
            parent = ChildNamed(*parent, std::string_view(part.parentPath).substr(at, slash - at));
            at = slash + 1;
        }
        if (!parent) {
            LW_LOG_ERROR(screen + " has no " + part.parentPath + " for its part " + part.templateName);
            continue;
        }
        // Indexing adds a null "children" entry when the parent has none, and the check below
        // turns that into an array, so a leaf object can receive parts too.
        nlohmann::json& children = (*parent)["children"];
        if (!children.is_array())
            children = nlohmann::json::array();
        auto at = children.end();
        // Each insertion lands directly before the named sibling, so parts A and B, both placed
        // before X, end up as A, B, X in the order they were added. The is_object test comes first
        // because value() throws on other JSON types.
        if (!part.before.empty())
            at = std::find_if(children.begin(), children.end(), [&](const nlohmann::json& c) {
                return c.is_object() && c.value("name", std::string()) == part.before;
            });
        // Pairs that start with a string make a JSON object here. The entry refers to the part's
        // template by name and does not copy its contents into the tree.
        nlohmann::json entry = {{"template", part.templateName}, {"name", part.name}, {"active", part.active}};
        children.insert(at, std::move(entry));
    }
    return Templates::FromJson(*tree, screen);
}

// A scene is its cameras, its own screen, the popups with the busy overlay,
// and the loading overlay on top, each a template of its own.
void RegisterScene(const char* name, const char* screen) {
    std::vector<std::string> parts = {"shell/Cameras", std::string("shell/") + screen, "shell/Popups",
                                      "shell/LoadingOverlay"};
    // The list is captured by value because the builder runs later, when this function's locals
    // are gone.
    SceneManager::RegisterScene(name, [parts] {
        for (const std::string& part : parts) {
            GameObject* built = BuildScreen(part);
            // A part that fails is logged and the loop goes on, so the remaining parts of the
            // scene are still built.
            if (!built)
                LW_LOG_ERROR("the scene part " + part + " could not be built");
        }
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

// Ties each type to the string a template uses for it. The strings are data shared with the
// templates, so renaming a class must not change its string unless the templates change as well.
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
    ComponentRegistry::Register<PopTarget>("PopTarget");
    ComponentRegistry::Register<BonusEffect>("BonusEffect");
    ComponentRegistry::Register<EffectMove>("EffectMove");
    ComponentRegistry::Register<GiftPreview>("GiftPreview");

    // Names that a button can call, registered per type. That is why "Close" can stand for both
    // PopupNotice and InfoPopup.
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

// Screen, parent path and name identify a part. The first addition wins: a repeat with another
// template, active flag or `before` is dropped silently.
void AddMenuPart(std::string parentPath, std::string templateName, std::string name, bool active, std::string before) {
    for (const MenuPart& part : MenuParts())
        if (part.screen == kMenuScreen && part.parentPath == parentPath && part.name == name)
            return;
    MenuParts().push_back(
        {kMenuScreen, std::move(parentPath), std::move(templateName), std::move(name), active, std::move(before)});
}

// The parent is the same for all popups, so the name alone identifies one.
void AddPopupPart(std::string templateName, std::string name) {
    for (const MenuPart& part : MenuParts())
        if (part.screen == kPopups && part.name == name)
            return;
    // Popups added one after another keep that order in front of "NoticePopup".
    MenuParts().push_back(
        {kPopups, "Canvas/PopupManager", std::move(templateName), std::move(name), false, "NoticePopup"});
}

// Empties the shared list, popup parts included. Objects already built from it are not touched.
void ClearMenuParts() {
    MenuParts().clear();
}

// RegisterScene adds the popups to all three scenes, which is how a single popup part reaches each
// of them.
void RegisterGameScenes() {
    RegisterShellComponents();
    RegisterGameSceneComponents();
    GameShellServices::Install();
    UseTestUser();
    RegisterScene("GameStart", "StartScreen");
    RegisterScene("GameMenu", "MenuScreen");
    RegisterScene("GamePlay", "PlayScreen");
    // Only function addresses are handed over here; none of these hooks runs during registration.
    SceneManager::AddRunOnLoad(&GameInit::Init);
    SceneManager::AddRunOnLoad(&StaticInitial::Init);
    SceneManager::AddRunOnLoad(&EventDispatcher::Init);
    SceneManager::AddRunOnLoad(&AudioManager::CreateInstance);
}

} // namespace lw
