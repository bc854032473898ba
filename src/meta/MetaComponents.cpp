#include "meta/MetaComponents.h"

#include "data/GameDatas.h"
#include "meta/BackupTable.h"
#include "meta/BoardGiftCode.h"
#include "meta/BoardProfile.h"
#include "meta/BoardProfilePlayer.h"
#include "meta/ProfileItems.h"
#include "meta/ProfileTable.h"
#include "meta/PurchaseManager.h"
#include "meta/SelectAvatarPopup.h"
#include "online/AdsServicesSettings.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/Templates.h"
#include "platform/render/Renderer.h"
#include "platform/services/PurchaseStore.h"
#include "platform/ui/UIMethods.h"
#include "shell/GameScenes.h"

#include <fstream>
#include <sstream>

namespace lw {
namespace {

std::unique_ptr<IPurchaseStore> MakePurchaseStore(const AdsServicesSettings& s, bool developerBuild) {
    const bool windowed = Renderer::mode() == RenderMode::Windowed;
    PurchaseStoreChoice choice = s.purchaseStore;
    if (choice == PurchaseStoreChoice::automatic)
        choice = !developerBuild ? PurchaseStoreChoice::none
                 : windowed      ? PurchaseStoreChoice::standIn
                                 : PurchaseStoreChoice::scripted;
    switch (choice) {
    case PurchaseStoreChoice::standIn:
        return std::make_unique<StandInPurchaseStore>();
    case PurchaseStoreChoice::scripted: {
        auto scripted = std::make_unique<ScriptedPurchaseStore>();
        std::string script;
        if (s.purchaseScript.is_array()) {
            script = s.purchaseScript.dump();
        } else if (s.purchaseScript.is_string()) {
            std::ifstream in(s.purchaseScript.get<std::string>(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            script = text.str();
            if (!in)
                LW_LOG_ERROR("purchases: the purchase script " + s.purchaseScript.get<std::string>() +
                             " cannot be read");
        }
        if (!script.empty())
            if (std::optional<std::string> fault = scripted->LoadScript(script))
                LW_LOG_ERROR("purchases: the purchase script is refused: " + *fault);
        return scripted;
    }
    default:
        return std::make_unique<UnavailablePurchaseStore>();
    }
}

} // namespace

void RegisterMetaComponents() {
    ComponentRegistry::Register<PurchaseManager>("PurchaseManager");
    ComponentRegistry::Register<HeroProfileItem>("HeroProfileItem");
    ComponentRegistry::Register<PetProfileItem>("PetProfileItem");
    ComponentRegistry::Register<TowerProfileItem>("TowerProfileItem");
    ComponentRegistry::Register<ProfileTable>("ProfileTable");
    ComponentRegistry::Register<BackupTable>("BackupTable");
    ComponentRegistry::Register<BoardProfile>("BoardProfile");
    ComponentRegistry::Register<BoardProfilePlayer>("BoardProfilePlayer");
    ComponentRegistry::Register<SelectAvatarPopup>("SelectAvatarPopup");
    ComponentRegistry::Register<SelectAvatarItem>("SelectAvatarItem");
    ComponentRegistry::Register<MineAvatarCatcher>("MineAvatarCatcher");
    ComponentRegistry::Register<BoardGiftCode>("BoardGiftCode");

    UIMethods::Register<ProfileTable>("CopyID", &ProfileTable::CopyID);
    UIMethods::Register<BackupTable>("CopyID", &BackupTable::CopyID);
    UIMethods::Register<BackupTable>("Backup", &BackupTable::Backup);
    UIMethods::Register<BackupTable>("Restore", &BackupTable::Restore);
    UIMethods::Register<BoardProfile>("OpenSelectAvatar", &BoardProfile::OpenSelectAvatar);
    UIMethods::Register<BoardProfilePlayer>("Close", &BoardProfilePlayer::Close);
    UIMethods::Register<SelectAvatarItem>("Select", &SelectAvatarItem::Select);
    UIMethods::Register<SelectAvatarPopup>("Close", &SelectAvatarPopup::Close);
    UIMethods::Register<BoardGiftCode>("GetCode", &BoardGiftCode::GetCode);
    UIMethods::Register<BoardGiftCode>("Close", &BoardGiftCode::Close);
    UIMethods::Register<BoardProfile>("Close", &BoardProfile::Close);

    // The menu's boards and popups of the player's records.
    for (const char* board : {"shell/BoardProfile", "shell/BoardGiftCode"})
        AddScenePart("GameMenu", board, "MenuScreen/Canvas/Boards");
    for (const char* popup : {"shell/BoardProfilePlayer", "shell/SelectAvatarPopup"})
        AddScenePart("GameMenu", popup, "Popups/Canvas/PopupManager");
}

void InstallMetaServices(bool developerBuild) {
    SetPurchaseStore(MakePurchaseStore(AdsServicesSettings::Load(), developerBuild));
    PurchaseManager::RegisterProduct({"removeAds", "Remove ads forever", "$2.99"},
                                     [] { GameDatas::SetRemoveAdsForever(true); });
    SceneManager::AddRunOnLoad(&PurchaseManager::CreateInstance);
}

void UninstallMetaServices() {
    PurchaseManager::ClearProducts();
    SetPurchaseStore(nullptr);
}

} // namespace lw
