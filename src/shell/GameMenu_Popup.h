#pragma once
// The menu's start sequence: when the menu scene's objects start, a fixed
// list of checks opens the boards that are due through the board registry,
// each step on its own and in this order:
//   NoticeFirstReward   first reward from stage 4 while a reminder reward
//                       waits ("BoardFirstReward"); the waiting flag stays
//                       set until the box gives the reward
//   IntroEquipmentPop   equipment introduction at stage 20, at most three
//                       times, 15 minutes apart ("BoardIntroduceEquipment")
//   ThankYouPop         once per installation, after the hours of the
//                       interstitial time-out less 2 since the first open
//                       ("BoardThankYou"); network time is asked for only
//                       while the board has never shown, without waiting:
//                       the board opens when the answer arrives (a frame or
//                       more later, so on top of the boards of later steps)
//   ActionPop           what the last battle left: "new_pet" (a PetID: the
//                       pet board shows it, IBoardIntroducePet), "view_hero"
//                       (a HeroID: the hero board's inventory selects it,
//                       IHeroInventory), "show_beginer"; an argument
//                       naming no definition is skipped; "show_beginer"
//                       opens "BoardBeginer" while its offer is on
//                       (ButtonBeginerActivate::OfferOn); all are consumed
//   SalePop             the first of `boardSales` that may pop, pops
//                       (at most one per start)
//   DailyGiftPop        the daily gift from stage 6, while the board reports
//                       a gift to claim ("BoardDailyGift")
//   RemoveAdsPop        the remove-ads offer each time the watched
//                       interstitials pass the next of 10, 20, 40, 60
//                       (from 60 on, at every start) ("BoardRemoveAds")
//   WatchVideoPop       the ad reward box, at most every 6 hours while a
//                       full box waits ("BoardAdsReward")
//   RatePop             the rate request every 2 hours from stage 4 until
//                       the player rated ("BoardRate")
//   NoticeTournamentPop  once, the first start with the tournaments open
//                       (the tournament button's stage), stored under
//                       "NoticeTournamentShown" ("BoardNoticeTournament")
//   TournamentPop, ArenaPop  back to "BoardTournament" / "BoardArena" after
//                       a match of that mode
// The current time is the device clock unless said otherwise. Boards are
// pushed on the stack, so the last one opened is on top. A board the scene
// does not hold shows the registry's "comingSoon" notice, except in the
// steps that ask their board first (sale, daily gift, beginner offer,
// tournament notice): without the board they go on.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/TimeOnline.h"

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

class GameMenu_Popup final : public Component {
public:
    static constexpr int kRemoveAdsThresholds[] = {10, 20, 40, 60};

    ObjectHandle boardParent;
    // The sale boards among boardParent's direct children, in child order,
    // collected when the component wakes.
    std::vector<ObjectHandle> boardSales;

    // Actions for the next menu start, by key; survive scene changes.
    static inline std::map<std::string, std::any> popActions;
    // Keeps the argument under the key, replacing an earlier one.
    static void AddAction(const std::string& key, std::any argument = {});

    void NoticeFirstReward();
    void IntroEquipmentPop();
    void ThankYouPop();
    void ActionPop();
    void SalePop();
    void DailyGiftPop();
    void RemoveAdsPop();
    void WatchVideoPop();
    void RatePop();
    void NoticeTournamentPop();
    void TournamentPop();
    void ArenaPop();

    void Awake() override;
    void Start() override;
    // True once Start has run every step (a board of a later network answer
    // may still come).
    bool sequenceRan() const { return m_sequenceRan; }

    static void Reflect(Fields<GameMenu_Popup>& f) { f.Field("boardParent", &GameMenu_Popup::boardParent); }

private:
    static GameObject* Open(std::string_view boardName);
    static void ThankYouAt(NetworkTime network);
    // The direct child of boardParent of that name, or null (not logged:
    // a menu without the board goes on).
    GameObject* BoardNamed(std::string_view boardName) const;

    bool m_sequenceRan = false;
};

} // namespace lw
