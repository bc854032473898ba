/*
 * Makes the meta layer known to the rest of the program in two separate steps.
 * RegisterMetaComponents ties names to component types and their methods, and lists the boards,
 * buttons and popups to be added. InstallMetaServices sets the purchase store, the board sources
 * and the products, which UninstallMetaServices clears again. Boards are found at run time through
 * Board_UIs by name, so the strings used here have to agree with the names that other code asks
 * for.
 */
#include "meta/MetaComponents.h"

#include "data/GameDatas.h"
#include "data/IMetaServices.h"
#include "meta/AdsRewardBoxReserve.h"
#include "meta/AdsRewardItem.h"
#include "meta/AdsRewardNode.h"
#include "meta/AdsRewardReserveProcess.h"
#include "meta/ArenaCloudSource.h"
#include "meta/ArenaItems.h"
#include "meta/ArenaRankUI.h"
#include "meta/BackupTable.h"
#include "meta/BattlePassLevel.h"
#include "meta/BattlePassLevelupPopup.h"
#include "meta/BattlePassRewardItem.h"
#include "meta/BattlePassRewardPreview.h"
#include "meta/BoardAdsReward.h"
#include "meta/BoardArena.h"
#include "meta/BoardBattlePass.h"
#include "meta/BoardCredit.h"
#include "meta/BoardDailyGift.h"
#include "meta/BoardFeedback.h"
#include "meta/BoardFirstReward.h"
#include "meta/BoardGiftCode.h"
#include "meta/BoardInformationArena.h"
#include "meta/BoardLanguage.h"
#include "meta/BoardLeaderboard.h"
#include "meta/BoardNoticeRewardTournament.h"
#include "meta/BoardNoticeTournament.h"
#include "meta/BoardPremium.h"
#include "meta/BoardProfile.h"
#include "meta/BoardProfilePlayer.h"
#include "meta/BoardQuest.h"
#include "meta/BoardRate.h"
#include "meta/BoardRateStore.h"
#include "meta/BoardRemoveAds.h"
#include "meta/BoardRewardArena.h"
#include "meta/BoardRewardPremium.h"
#include "meta/BoardRewardTournament.h"
#include "meta/BoardSelectStageTournament.h"
#include "meta/BoardSettingsMenu.h"
#include "meta/BoardShop.h"
#include "meta/BoardTournament.h"
#include "meta/BoardTower.h"
#include "meta/ButtonAdsRewardActivate.h"
#include "meta/ButtonLanguage.h"
#include "meta/DailyGiftItem.h"
#include "meta/HeroBoardComponents.h"
#include "meta/HeroEquipment.h"
#include "meta/HeroRankDisplayItem.h"
#include "meta/MenuBoardButton.h"
#include "meta/MenuBoardNotice.h"
#include "meta/OfferComponents.h"
#include "meta/PlayerLeaderboardItem.h"
#include "meta/PlayerRankItem.h"
#include "meta/PremiumItem.h"
#include "meta/PremiumMedal.h"
#include "meta/PremiumProgress.h"
#include "meta/PremiumRewardCatcher.h"
#include "meta/ProfileItems.h"
#include "meta/ProfileTable.h"
#include "meta/PurchaseManager.h"
#include "meta/QuestGenerator.h"
#include "meta/QuestItem.h"
#include "meta/QuestResetBanner.h"
#include "meta/SaleOffer.h"
#include "meta/SelectAvatarPopup.h"
#include "meta/StageComponents.h"
#include "meta/TournamentBoardSource.h"
#include "meta/TowerAbilityTable.h"
#include "online/AdsServicesSettings.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/Templates.h"
#include "platform/render/Renderer.h"
#include "platform/services/PurchaseStore.h"
#include "platform/ui/UIMethods.h"
#include "shell/BoardIntroduceHero.h"
#include "shell/Board_UIs.h"
#include "shell/GameScenes.h"

#include <fstream>
#include <sstream>

namespace lw {
namespace {

// Fills the new-hero board that a hero reward has just opened.
class MenuMetaServices final : public IMetaServices {
public:
    // Looks the board up at each call, because this object lives as long as the program while a
    // menu and its registry come and go. If the registry, the board or its component is absent,
    // the call falls through to the base class, so the hero ID is still handled when no menu is
    // there to show it.
    void SetupBoardIntroduceHero(HeroID heroID) override {
        Board_UIs* boards = Board_UIs::Instance();
        GameObject* board = boards ? boards->GetBoard("BoardIntroduceHero") : nullptr;
        if (BoardIntroduceHero* b = board ? board->GetComponent<BoardIntroduceHero>() : nullptr)
            b->Setup(heroID);
        else
            IMetaServices::SetupBoardIntroduceHero(heroID);
    }
};

// Built on the first call and kept until the program ends, so the address given to SetMetaServices
// stays valid. Clearing the services therefore drops a pointer and destroys nothing.
MenuMetaServices& MenuServices() {
    static MenuMetaServices services;
    return services;
}

// Works in two stages: a store named in the settings is kept whatever the build, and only
// automatic is resolved from the build and the render mode. The caller owns the result, which is
// never null, since each branch of the switch returns a store.
std::unique_ptr<IPurchaseStore> MakePurchaseStore(const AdsServicesSettings& s, bool developerBuild) {
    const bool windowed = Renderer::mode() == RenderMode::Windowed;
    PurchaseStoreChoice choice = s.purchaseStore;
    // With automatic, a build that is not a developer build gets none, even in a window. A
    // developer build gets standIn when windowed and scripted in any other render mode, where a
    // run can then be driven by a prepared script.
    if (choice == PurchaseStoreChoice::automatic)
        choice = !developerBuild ? PurchaseStoreChoice::none
                 : windowed      ? PurchaseStoreChoice::standIn
                                 : PurchaseStoreChoice::scripted;
    switch (choice) {
    case PurchaseStoreChoice::standIn:
        return std::make_unique<StandInPurchaseStore>();
    // The braces are needed: this case declares initialized locals, and without a scope of their
    // own the jump to default would cross them, which C++ rejects.
    case PurchaseStoreChoice::scripted: {
        auto scripted = std::make_unique<ScriptedPurchaseStore>();
        std::string script;
        // The setting may hold the script itself as an array or the path of a file as a string.
        // The array is turned back into text so that both forms go through the same LoadScript. A
        // setting of another type leaves the script empty.
        if (s.purchaseScript.is_array()) {
            script = s.purchaseScript.dump();
        } else if (s.purchaseScript.is_string()) {
            // Binary mode keeps the file's bytes as they are, with no line-end translation on
            // platforms that do it.
            std::ifstream in(s.purchaseScript.get<std::string>(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            script = text.str();
            // Copying through rdbuf does not change the state of the stream itself, so what this
            // test reports is a file that failed to open. An empty file passes it without a
            // message and leaves the script empty.
            if (!in)
                LW_LOG_ERROR("purchases: the purchase script " + s.purchaseScript.get<std::string>() +
                             " cannot be read");
        }
        // An empty script is not loaded at all, so a missing setting or an unreadable file does
        // not add a second error here. LoadScript answers with a fault text when it refuses the
        // script; the fault is logged and the store is still returned, so a bad script does not
        // stop the start.
        if (!script.empty())
            if (std::optional<std::string> fault = scripted->LoadScript(script))
                LW_LOG_ERROR("purchases: the purchase script is refused: " + *fault);
        return scripted;
    }
    // Takes the choice none. Automatic cannot arrive here, as it was resolved above. A value added
    // to PurchaseStoreChoice without a case of its own would also end here, with no message.
    default:
        return std::make_unique<UnavailablePurchaseStore>();
    }
}

} // namespace

// Each registration pairs a string with a C++ type or member. The compiler checks the type and the
// member but not the string, so renaming a class leaves its old key in force, and a new key has to
// be matched by hand wherever it is used. A new board usually needs three things from this
// function: its component, the methods its buttons call, and a menu or popup part.
void RegisterMetaComponents() {
    ComponentRegistry::Register<PurchaseManager>("PurchaseManager");
    ComponentRegistry::Register<BoardSettingsMenu>("BoardSettingsMenu");
    ComponentRegistry::Register<BoardLanguage>("BoardLanguage");
    ComponentRegistry::Register<ButtonLanguage>("ButtonLanguage");
    ComponentRegistry::Register<BoardFeedback>("BoardFeedback");
    ComponentRegistry::Register<BoardRate>("BoardRate");
    ComponentRegistry::Register<BoardRateStore>("BoardRateStore");
    ComponentRegistry::Register<BoardRemoveAds>("BoardRemoveAds");
    ComponentRegistry::Register<BoardCredit>("BoardCredit");
    ComponentRegistry::Register<BoardAdsReward>("BoardAdsReward");
    ComponentRegistry::Register<AdsRewardItem>("AdsRewardItem");
    ComponentRegistry::Register<AdsRewardNode>("AdsRewardNode");
    ComponentRegistry::Register<AdsRewardBoxReserve>("AdsRewardBoxReserve");
    ComponentRegistry::Register<AdsRewardReserveProcess>("AdsRewardReserveProcess");

    // One registration serves many buttons, because the board to open is a field of the component
    // (boardName) and not part of its type.
    ComponentRegistry::Register<MenuBoardButton>("MenuBoardButton");
    ComponentRegistry::Register<ButtonAdsRewardActivate>("ButtonAdsRewardActivate");
    UIMethods::Register<MenuBoardButton>("Open", &MenuBoardButton::Open);

    // One string gives both the end of the template path and the name of the part, so a board can
    // join this list only if the two agree. The std::string at the start is needed for the join,
    // as two character pointers cannot be added. The parent matters too: MenuBoard::MenuObject
    // climbs from a board to its parent and then to the canvas, so a board placed deeper would
    // search the wrong object.
    for (const char* board : {"BoardSettingsMenu", "BoardLanguage", "BoardRate", "BoardFeedback", "BoardRateStore",
                              "BoardRemoveAds", "BoardCredit", "BoardAdsReward"})
        AddMenuPart("Canvas/Boards", std::string("shell/") + board, board, false);
    // These buttons go on the canvas itself, beside Boards, and not under it. That is where
    // MenuBoard::MenuObject looks for a menu button by name, and it does not search below the
    // canvas's direct children.
    AddMenuPart("Canvas", "shell/MenuButtonSettings", "Settings", true, "Boards");
    AddMenuPart("Canvas", "shell/MenuButtonAdsReward", "AdsReward", true, "Boards");

    // The same method name may be registered for many classes, since the class is part of the
    // registration. It is written out in angle brackets because the address of an inherited method
    // has the base class's pointer type, from which the board's own class could not be deduced.
    UIMethods::Register<BoardSettingsMenu>("Close", &BoardSettingsMenu::Close);
    UIMethods::Register<BoardLanguage>("Close", &BoardLanguage::Close);
    UIMethods::Register<BoardFeedback>("Close", &BoardFeedback::Close);
    UIMethods::Register<BoardRate>("Close", &BoardRate::Close);
    UIMethods::Register<BoardRateStore>("Close", &BoardRateStore::Close);
    UIMethods::Register<BoardRemoveAds>("Close", &BoardRemoveAds::Close);
    UIMethods::Register<BoardCredit>("Close", &BoardCredit::Close);
    UIMethods::Register<BoardAdsReward>("Close", &BoardAdsReward::Close);
    UIMethods::Register<BoardSettingsMenu>("Back", &BoardSettingsMenu::Back);
    UIMethods::Register<BoardSettingsMenu>("OpenLanguage", &BoardSettingsMenu::OpenLanguage);
    UIMethods::Register<BoardSettingsMenu>("OpenLeaderBoard", &BoardSettingsMenu::OpenLeaderBoard);
    UIMethods::Register<BoardSettingsMenu>("OpenPrivacy", &BoardSettingsMenu::OpenPrivacy);
    UIMethods::Register<BoardSettingsMenu>("OpenRemoveAds", &BoardSettingsMenu::OpenRemoveAds);
    UIMethods::Register<BoardSettingsMenu>("OpenSocial", &BoardSettingsMenu::OpenSocial);
    UIMethods::Register<BoardSettingsMenu>("OpenGiftCode", &BoardSettingsMenu::OpenGiftCode);
    UIMethods::Register<BoardSettingsMenu>("OpenProfile", &BoardSettingsMenu::OpenProfile);
    UIMethods::Register<BoardSettingsMenu>("MoreGame", &BoardSettingsMenu::MoreGame);
    UIMethods::Register<ButtonLanguage>("Select", &ButtonLanguage::Select);
    UIMethods::Register<BoardFeedback>("SendMail", &BoardFeedback::SendMail);
    UIMethods::Register<BoardRate>("SetStar", &BoardRate::SetStar);
    UIMethods::Register<BoardRate>("Rate", &BoardRate::Rate);
    UIMethods::Register<BoardRateStore>("GoToStore", &BoardRateStore::GoToStore);
    UIMethods::Register<BoardRemoveAds>("TakeOffer", &BoardRemoveAds::TakeOffer);
    UIMethods::Register<AdsRewardItem>("WatchVideo", &AdsRewardItem::WatchVideo);
    UIMethods::Register<AdsRewardBoxReserve>("GetReward", &AdsRewardBoxReserve::GetReward);

    // The profile group follows the same pattern as the boards above: components first, then their
    // methods, then the parts. The row and item types get a component key but no part of their
    // own, as they are not boards or popups.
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

    // The player's records: the profile and gift-code boards, another
    // player's profile and the avatar picker.
    for (const char* board : {"BoardProfile", "BoardGiftCode"})
        AddMenuPart("Canvas/Boards", std::string("shell/") + board, board, false);
    // Popups take no canvas path, unlike the boards, which are placed under Canvas/Boards. A popup
    // moved into the board list would become a part of the menu, and the code that opens it would
    // have to follow.
    for (const char* popup : {"BoardProfilePlayer", "SelectAvatarPopup"})
        AddPopupPart(std::string("shell/") + popup, popup);

    // The quests: the board, its tab pages and rows, and the reset banner.
    ComponentRegistry::Register<BoardQuest>("BoardQuest");
    // The generator, the rows and the banner are registered beside the board but added to no menu
    // path here; BoardQuest is the one part that this group puts under Boards.
    ComponentRegistry::Register<QuestGenerator>("QuestGenerator");
    ComponentRegistry::Register<QuestItem>("QuestItem");
    ComponentRegistry::Register<QuestResetBanner>("QuestResetBanner");
    UIMethods::Register<BoardQuest>("Close", &BoardQuest::Close);
    UIMethods::Register<BoardQuest>("SelectTabNamed", &BoardQuest::SelectTabNamed);
    UIMethods::Register<QuestItem>("Claim", &QuestItem::Claim);
    UIMethods::Register<QuestItem>("ClaimByAds", &QuestItem::ClaimByAds);
    AddMenuPart("Canvas/Boards", "shell/BoardQuest", "BoardQuest", false);
    // A general dot: the board it asks and the events that refresh it are fields of the component,
    // so other buttons can use the same registration with other values.
    ComponentRegistry::Register<MenuBoardNotice>("MenuBoardNotice");
    // Placed under the Quest object and not on the canvas, so this part depends on the menu having
    // an object of that name.
    AddMenuPart("Canvas/Quest", "shell/MenuQuestNotice", "Notice", true);

    // The daily gift calendar and the first-reward box.
    ComponentRegistry::Register<BoardDailyGift>("BoardDailyGift");
    ComponentRegistry::Register<DailyGiftItem>("DailyGiftItem");
    ComponentRegistry::Register<BoardFirstReward>("BoardFirstReward");
    UIMethods::Register<BoardDailyGift>("Close", &BoardDailyGift::Close);
    // The three games have a method name each, so a button picks its game by the name it is bound
    // to.
    UIMethods::Register<BoardDailyGift>("Game1", &BoardDailyGift::Game1);
    UIMethods::Register<BoardDailyGift>("Game2", &BoardDailyGift::Game2);
    UIMethods::Register<BoardDailyGift>("Game3", &BoardDailyGift::Game3);
    UIMethods::Register<DailyGiftItem>("Claim", &DailyGiftItem::Claim);
    UIMethods::Register<BoardFirstReward>("Close", &BoardFirstReward::Close);
    UIMethods::Register<BoardFirstReward>("Unbox", &BoardFirstReward::Unbox);
    for (const char* board : {"BoardDailyGift", "BoardFirstReward"})
        AddMenuPart("Canvas/Boards", std::string("shell/") + board, board, false);

    // The premium pass: its board and plans, the period's bar, the daily
    // reward and what opens it.
    ComponentRegistry::Register<BoardPremium>("BoardPremium");
    ComponentRegistry::Register<PremiumItem>("PremiumItem");
    ComponentRegistry::Register<PremiumProgress>("PremiumProgress");
    ComponentRegistry::Register<PremiumMedal>("PremiumMedal");
    ComponentRegistry::Register<BoardRewardPremium>("BoardRewardPremium");
    ComponentRegistry::Register<PremiumRewardCatcher>("PremiumRewardCatcher");
    UIMethods::Register<BoardPremium>("Close", &BoardPremium::Close);
    UIMethods::Register<PremiumItem>("Take", &PremiumItem::Take);
    UIMethods::Register<BoardRewardPremium>("Claim", &BoardRewardPremium::Claim);
    // The premium board is a timed offer: it joins the offer boards' pop
    // order (RegisterOfferComponents).
    AddMenuPart("Canvas/Boards", "shell/BoardRewardPremium", "BoardRewardPremium", false);
    // The catcher sits on the canvas beside Boards, and is added with true like the menu buttons,
    // whereas the reward board it goes with is added under Boards with false.
    AddMenuPart("Canvas", "shell/PremiumRewardCatcher", "PremiumRewardCatcher", true, "Boards");

    // The battle pass: its board, levels, preview, level widget and level-up offer.
    ComponentRegistry::Register<BoardBattlePass>("BoardBattlePass");
    ComponentRegistry::Register<BattlePassRewardItem>("BattlePassRewardItem");
    ComponentRegistry::Register<BattlePassRewardPreview>("BattlePassRewardPreview");
    ComponentRegistry::Register<BattlePassLevel>("BattlePassLevel");
    ComponentRegistry::Register<BattlePassLevelupPopup>("BattlePassLevelupPopup");
    UIMethods::Register<BoardBattlePass>("Close", &BoardBattlePass::Close);
    UIMethods::Register<BoardBattlePass>("BuyElite", &BoardBattlePass::BuyElite);
    UIMethods::Register<BoardBattlePass>("OpenBoardLevelUp", &BoardBattlePass::OpenBoardLevelUp);
    // The free and the elite reward of a level are claimed through separate methods, so one row
    // can carry two buttons that do not need to pass which reward is meant.
    UIMethods::Register<BattlePassRewardItem>("ClaimFree", &BattlePassRewardItem::ClaimFree);
    UIMethods::Register<BattlePassRewardItem>("ClaimElite", &BattlePassRewardItem::ClaimElite);
    UIMethods::Register<BattlePassLevelupPopup>("Take", &BattlePassLevelupPopup::Take);
    UIMethods::Register<BattlePassLevelupPopup>("Close", &BattlePassLevelupPopup::Close);
    AddMenuPart("Canvas/Boards", "shell/BoardBattlePass", "BoardBattlePass", false);
    // The menu's buttons of the battle pass and the daily gift, with their red dots.
    AddMenuPart("Canvas", "shell/MenuButtonBattlePass", "BattlePass", true, "Boards");
    AddMenuPart("Canvas", "shell/MenuButtonDailyGift", "DailyGift", true, "Boards");

    // These two functions do their own registration, so the names of the stage and hero boards do
    // not appear in this list. A change to one of those names belongs in the function that
    // registers it.
    RegisterStageComponents();
    RegisterHeroBoardComponents();

    // The arena: its board with the reward panel, the rules popup, and the
    // tournament's stage board that the arena's Play opens.
    ComponentRegistry::Register<BoardArena>("BoardArena");
    ComponentRegistry::Register<ArenaPlayerItem>("ArenaPlayerItem");
    ComponentRegistry::Register<ArenaBarrierItem>("ArenaBarrierItem");
    ComponentRegistry::Register<ArenaRankUI>("ArenaRankUI");
    ComponentRegistry::Register<ArenaRankSort>("ArenaRankSort");
    ComponentRegistry::Register<ArenaRankTitle>("ArenaRankTitle");
    ComponentRegistry::Register<BoardRewardArena>("BoardRewardArena");
    ComponentRegistry::Register<BoardInformationArena>("BoardInformationArena");
    ComponentRegistry::Register<RewardInfomationItem>("RewardInfomationItem");
    // Registered with the arena because the arena leads to it, yet it is a board of its own: it
    // has its own Play and Close and its own part under Boards.
    ComponentRegistry::Register<BoardSelectStageTournament>("BoardSelectStageTournament");
    UIMethods::Register<BoardArena>("Play", &BoardArena::Play);
    UIMethods::Register<BoardArena>("Clean", &BoardArena::Clean);
    UIMethods::Register<BoardArena>("Close", &BoardArena::Close);
    UIMethods::Register<BoardArena>("OpenInformation", &BoardArena::OpenInformation);
    UIMethods::Register<ArenaPlayerItem>("ShowProfile", &ArenaPlayerItem::ShowProfile);
    UIMethods::Register<BoardRewardArena>("Close", &BoardRewardArena::Close);
    UIMethods::Register<BoardInformationArena>("Close", &BoardInformationArena::Close);
    UIMethods::Register<BoardSelectStageTournament>("Play", &BoardSelectStageTournament::Play);
    UIMethods::Register<BoardSelectStageTournament>("Close", &BoardSelectStageTournament::Close);
    for (const char* board : {"BoardArena", "BoardSelectStageTournament"})
        AddMenuPart("Canvas/Boards", std::string("shell/") + board, board, false);
    // The rules are a popup and not a board of the registry, so they are added apart from the two
    // boards in the loop above.
    AddPopupPart("shell/BoardInformationArena", "BoardInformationArena");
    // Both classes register through a static function of their own, and their keys are therefore
    // not found among the lines around this one.
    BoardTower::Register();
    BoardHeroEquipment::Register();

    // The leaderboards of the settings menu.
    ComponentRegistry::Register<BoardLeaderboard>("BoardLeaderboard");
    ComponentRegistry::Register<LeaderboardGenerator>("LeaderboardGenerator");
    ComponentRegistry::Register<PlayerLeaderboardItem>("PlayerLeaderboardItem");
    UIMethods::Register<BoardLeaderboard>("SetTab", &BoardLeaderboard::SetTab);
    UIMethods::Register<BoardLeaderboard>("Close", &BoardLeaderboard::Close);
    UIMethods::Register<PlayerLeaderboardItem>("ShowProfile", &PlayerLeaderboardItem::ShowProfile);
    UIMethods::Register<PlayerLeaderboardItem>("Ban", &PlayerLeaderboardItem::Ban);
    // The part's name comes from the class constant, while the component key and the template path
    // are literals. Changing the constant alone would rename the part and leave the other two as
    // they were.
    AddMenuPart("Canvas/Boards", "shell/BoardLeaderboard", BoardLeaderboard::kName, false);

    // The tournaments' reward table and the notice after a claim.
    ComponentRegistry::Register<BoardNoticeRewardTournament>("BoardNoticeRewardTournament");
    UIMethods::Register<BoardNoticeRewardTournament>("Close", &BoardNoticeRewardTournament::Close);
    // Here too the name is the class constant, so code that opens the popup can use the same
    // constant and cannot drift from it.
    AddPopupPart("shell/BoardNoticeRewardTournament", BoardNoticeRewardTournament::kName);
    ComponentRegistry::Register<BoardRewardTournament>("BoardRewardTournament");
    ComponentRegistry::Register<TournamentRewardItem>("TournamentRewardItem");
    UIMethods::Register<BoardRewardTournament>("Close", &BoardRewardTournament::Close);
    AddPopupPart("shell/BoardRewardTournament", BoardRewardTournament::kName);

    // Timed offers, the shop and the VIP board.
    RegisterOfferComponents();
    // The tournament board with its normal and legend tabs.
    ComponentRegistry::Register<BoardTournament>("BoardTournament");
    // The two tabs are separate component types with the same three method names. The type in each
    // registration keeps them apart, so a button bound to Play on one tab does not reach the
    // other.
    ComponentRegistry::Register<NormalTournament>("NormalTournament");
    ComponentRegistry::Register<LegendTournament>("LegendTournament");
    ComponentRegistry::Register<PlayerRankItem>("PlayerRankItem");
    ComponentRegistry::Register<HeroRankDisplayItem>("HeroRankDisplayItem");
    UIMethods::Register<BoardTournament>("SelectTab", &BoardTournament::SelectTab);
    UIMethods::Register<BoardTournament>("Clean", &BoardTournament::Clean);
    UIMethods::Register<BoardTournament>("Close", &BoardTournament::Close);
    UIMethods::Register<NormalTournament>("Play", &NormalTournament::Play);
    UIMethods::Register<NormalTournament>("ClaimReward", &NormalTournament::ClaimReward);
    UIMethods::Register<NormalTournament>("OpenBoardReward", &NormalTournament::OpenBoardReward);
    UIMethods::Register<LegendTournament>("Play", &LegendTournament::Play);
    UIMethods::Register<LegendTournament>("ClaimReward", &LegendTournament::ClaimReward);
    UIMethods::Register<LegendTournament>("OpenBoardReward", &LegendTournament::OpenBoardReward);
    UIMethods::Register<PlayerRankItem>("ShowProfile", &PlayerRankItem::ShowProfile);
    UIMethods::Register<PlayerRankItem>("Ban", &PlayerRankItem::Ban);
    AddMenuPart("Canvas/Boards", "shell/BoardTournament", BoardTournament::kName, false);
    // The notice the menu start shows once the tournaments open.
    ComponentRegistry::Register<BoardNoticeTournament>(BoardNoticeTournament::kName);
    UIMethods::Register<BoardNoticeTournament>("ViewGameMode", &BoardNoticeTournament::ViewGameMode);
    UIMethods::Register<BoardNoticeTournament>("Close", &BoardNoticeTournament::Close);
    AddMenuPart("Canvas/Boards", "shell/BoardNoticeTournament", BoardNoticeTournament::kName, false);
}

// The developerBuild flag affects nothing but the choice of the purchase store; the sources,
// products and load hooks are the same in each build.
void InstallMetaServices(bool developerBuild) {
    SetPurchaseStore(MakePurchaseStore(AdsServicesSettings::Load(), developerBuild));
    // Passed as a plain pointer to the static object, whereas the store and the two board sources
    // are handed over as owned objects.
    SetMetaServices(&MenuServices());
    SetArenaBoardSource(std::make_unique<ArenaCloudSource>());
    SetTournamentBoardSource(MakeTournamentCloudSource());
    // The grant belongs to the product and captures nothing. BusyPurchase skips a board's own
    // callback when the board is gone before the store answers, so a grant placed in that callback
    // could be lost, while this one needs no board.
    PurchaseManager::RegisterProduct({"removeAds", "Remove ads forever", "$2.99"},
                                     [] { GameDatas::SetRemoveAdsForever(true); });
    // Each class registers the products it sells, which keeps a product's grant next to the code
    // that knows what is granted. A class that starts to sell something needs a line here, but
    // none in UninstallMetaServices, where ClearProducts is not given names.
    TowerAbilityTable::RegisterProducts();
    HeroEquipmentInfomation::RegisterProduct();
    HeroEquipmentSmithy::RegisterProducts();
    SaleOffer::RegisterProducts();
    RegisterShopProducts();
    PremiumItem::RegisterProducts();
    BoardBattlePass::RegisterProducts();
    // Only the addresses of the two functions are handed over; this function calls neither of them
    // itself.
    SceneManager::AddRunOnLoad(&BoardBattlePass::CheckInit);
    SceneManager::AddRunOnLoad(&PurchaseManager::CreateInstance);
}

// Clears the products first, so their grant callbacks are dropped before the store, the services
// and the sources are taken away. Null stands for no store or source, and the static services
// object itself stays in place for a later InstallMetaServices.
void UninstallMetaServices() {
    PurchaseManager::ClearProducts();
    SetPurchaseStore(nullptr);
    SetMetaServices(nullptr);
    SetArenaBoardSource(nullptr);
    SetTournamentBoardSource(nullptr);
}

} // namespace lw
