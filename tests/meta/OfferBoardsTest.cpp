#include "MetaTestSupport.h"

#include "data/GameDatas.h"
#include "data/HeroDatabase.h"
#include "data/PetDatabase.h"
#include "data/SavePrefs.h"
#include "data/TowerDatabase.h"
#include "meta/BeginerPack.h"
#include "meta/BoardBeginer.h"
#include "meta/BoardHero.h"
#include "meta/BoardPromotion.h"
#include "meta/BoardSaleEquipment.h"
#include "meta/BoardSaleHeroRandom.h"
#include "meta/SaleOffer.h"
#include "meta/SaleOfferBoards.h"
#include "platform/Assets.h"
#include "platform/EventLog.h"
#include "shell/EquipmentStar.h"
#include "shell/HintBoard.h"
#include "shell/PointerMove.h"
#include "support/LogRecorder.h"

#include <set>

namespace lw {
namespace {

class OfferBoardsTest : public MenuTest {
protected:
    OfferBoardsTest() { InstallMetaServices(true); }
    ~OfferBoardsTest() override { UninstallMetaServices(); }

    // The menu at `stage` with every board the start opened closed again.
    void Menu(int stage = 12) {
        OpenMenu(stage);
        auto store = std::make_unique<HeldPurchaseStore>();
        held = store.get();
        SetPurchaseStore(std::move(store));
        for (const std::string& opened : Board_UIs::Instance()->OpenBoardNames())
            Board_UIs::Instance()->CloseBoard(opened);
        driver.Step();
        EventLog::ClearCaptured();
    }
    template <class T> T* Board(const char* name) const {
        GameObject* o = driver.Find(BoardPath(name));
        return o ? o->GetComponent<T>() : nullptr;
    }
    // Answers the last purchase asked of the store.
    void Answer(PurchaseOutcome outcome, const std::string& id = "order-1") {
        ASSERT_FALSE(held->answers.empty());
        held->answers.back()({outcome, id});
        driver.Step();
    }
    void Hours(double h) { clock.AdvanceSeconds(h * 3600.0); }
    std::vector<std::string> Flights() const {
        std::vector<std::string> f;
        for (const auto& e : driver.Events("reward_pop"))
            f.push_back(e.value("flight", ""));
        return f;
    }
    static DateTime InHours(double h) { return DateTime::Now().AddHours(h); }

    HeldPurchaseStore* held = nullptr;
};

// The run is alive by the hours left over after whole days, so a run of
// TimeLife + 2 hours is alive; a taken or ended run stays off, or starts
// again after its rebirth wait.
TEST_F(OfferBoardsTest, ActivateFollowsTheRunTheTakesAndTheRebirth) {
    Menu();
    BoardSaleMountainGem* sale = Board<BoardSaleMountainGem>("BoardSaleMountainGem");
    ASSERT_NE(sale, nullptr);
    const std::string name = sale->boardName();
    struct Case {
        const char* name;
        int timeLife;
        double hoursLeft; // 0: unset
        int countBuy;
        bool on;
    };
    const Case cases[] = {
        {"never shown", 24, 0, 0, true},    {"26 h left of 24", 24, 26, 0, true}, {"7 h left of 5", 5, 7, 0, false},
        {"25 h left of 5", 5, 25, 0, true}, {"taken", 24, 10, 1, false},          {"ended", 24, -1, 0, false},
    };
    sale->timeReborn = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sale->timeLife = c.timeLife;
        GameDatas::SetTimeLifeBoardSale(name, c.hoursLeft == 0 ? DateTime() : InHours(c.hoursLeft));
        GameDatas::SetCountBuyBoardSale(name, c.countBuy);
        EXPECT_EQ(sale->Activate(), c.on);
        EXPECT_TRUE(GameDatas::GetTimeRebornBoardSale(name).IsDefault());
    }

    // Ended with a rebirth of 48 hours: the wait is stored, then a new run starts.
    sale->timeLife = 24;
    sale->timeReborn = 48;
    GameDatas::SetTimeLifeBoardSale(name, InHours(-1));
    GameDatas::SetCountBuyBoardSale(name, 1);
    EXPECT_FALSE(sale->Activate());
    const DateTime reborn = GameDatas::GetTimeRebornBoardSale(name);
    EXPECT_EQ(reborn, InHours(48));
    Hours(47);
    EXPECT_FALSE(sale->Activate());
    EXPECT_EQ(GameDatas::GetTimeRebornBoardSale(name), reborn);
    Hours(1.01);
    EXPECT_TRUE(sale->Activate());
    EXPECT_TRUE(GameDatas::GetTimeRebornBoardSale(name).IsDefault());
    EXPECT_EQ(GameDatas::GetTimeLifeBoardSale(name), InHours(24));
    EXPECT_EQ(GameDatas::GetCountBuyBoardSale(name), 0);
}

// A pop is booked and opens the board; the board pops at most 10 times and
// never within 3 hours of the last pop.
TEST_F(OfferBoardsTest, PopBooksItselfAndCanPopHoldsItsLimits) {
    Menu();
    BoardSaleMountainGem* sale = Board<BoardSaleMountainGem>("BoardSaleMountainGem");
    ASSERT_TRUE(sale->CanPop());
    sale->Pop();
    driver.Step();
    EXPECT_TRUE(IsOpen("BoardSaleMountainGem"));
    EXPECT_EQ(GameDatas::boardSalePopEnd(), "BoardSaleMountainGem");
    EXPECT_EQ(GameDatas::GetCountPopBoardSale("BoardSaleMountainGem"), 1);
    EXPECT_EQ(GameDatas::GetTimePopBoardSale("BoardSaleMountainGem"), InHours(3));
    // The run started when the pop showed the board.
    EXPECT_EQ(GameDatas::GetTimeLifeBoardSale("BoardSaleMountainGem"), InHours(sale->timeLife));

    Hours(2.9);
    EXPECT_FALSE(sale->CanPop());
    Hours(0.2);
    EXPECT_TRUE(sale->CanPop());
    GameDatas::SetCountPopBoardSale("BoardSaleMountainGem", 10);
    EXPECT_FALSE(sale->CanPop());
}

// Taking an offer runs its grant once, through one successful purchase, and
// closes its board (maxBuy 1); a failed purchase and a repeated answer
// change nothing.
TEST_F(OfferBoardsTest, TakingAnOfferGrantsOnceOnASuccessAndClosesTheBoard) {
    Menu();
    BoardSaleMountainGem* sale = Board<BoardSaleMountainGem>("BoardSaleMountainGem");
    OpenBoard("BoardSaleMountainGem");
    const int gems = GameDatas::Gem();

    sale->TakeOffer();
    Answer(PurchaseOutcome::failed);
    EXPECT_EQ(GameDatas::Gem(), gems);
    EXPECT_EQ(GameDatas::GetCountBuyBoardSale("BoardSaleMountainGem"), 0);
    EXPECT_TRUE(IsOpen("BoardSaleMountainGem"));

    sale->TakeOffer();
    sale->TakeOffer(); // a double tap while the purchase is under way
    ASSERT_EQ(held->answers.size(), 2u);
    EXPECT_EQ(held->products.back(), "BoardSaleMountainGem");
    Answer(PurchaseOutcome::succeeded, "order-2");
    Answer(PurchaseOutcome::succeeded, "order-2");
    EXPECT_EQ(GameDatas::Gem(), gems + sale->bonus);
    EXPECT_EQ(GameDatas::GetCountBuyBoardSale("BoardSaleMountainGem"), 1);
    EXPECT_FALSE(IsOpen("BoardSaleMountainGem"));
    EXPECT_EQ(Flights(), std::vector<std::string>{"gem"});
    EXPECT_EQ(Count("gift_used"), 1u);
    // Off now: nothing more is asked of the store.
    sale->TakeOffer();
    EXPECT_EQ(held->answers.size(), 2u);
}

TEST_F(OfferBoardsTest, DefeatBossGrantsItsGiftsAndCountsTheTake) {
    Menu();
    BoardDefeatBoss* boss = Board<BoardDefeatBoss>("BoardDefeatBossGhidorad");
    ASSERT_NE(boss, nullptr);
    boss->giftPacks = {{ResourcesData::GetGift("Gem"), 50}, {ResourcesData::GetGift("BattlePassPoint"), 20}};
    OpenBoard("BoardDefeatBossGhidorad");
    const int gems = GameDatas::Gem();
    const int points = GameDatas::battlePassPoint();
    boss->TakeOffer();
    Answer(PurchaseOutcome::succeeded);
    EXPECT_EQ(GameDatas::Gem(), gems + 50);
    EXPECT_EQ(GameDatas::battlePassPoint(), points + 20);
    EXPECT_EQ(GameDatas::GetCountBuyBoardSale("BoardDefeatBossGhidorad"), 1);
    std::vector<std::string> used;
    for (const auto& e : driver.Events("gift_used"))
        used.push_back(e.value("gift", ""));
    EXPECT_EQ(used, (std::vector<std::string>{"Gem", "BattlePassPoint"}));
    EXPECT_EQ(Flights(), (std::vector<std::string>{"gem", "battlePassPoint"})) << "the points fly to the battle pass";
    EXPECT_FALSE(IsOpen("BoardDefeatBossGhidorad"));
}

// A closing board sends its hint marker from the menu's pool to the button
// that reopens it, without a failed check on the way.
TEST_F(OfferBoardsTest, AClosingBoardFliesItsHintMarkerToItsButton) {
    Menu();
    for (const char* board : {"BoardRemoveAds", "BoardDefeatBossGhidorad"}) {
        SCOPED_TRACE(board);
        std::vector<std::string> errors;
        test::LogRecorder recorder(errors);
        recorder.Listen(LogLevel::Error);
        OpenBoard(board);
        Board_UIs::Instance()->CloseBoard(board);
        driver.Step();
        EXPECT_TRUE(errors.empty()) << errors.front();
        GameObject* effects = driver.Find("MenuScreen/Canvas/Effects");
        ASSERT_NE(effects, nullptr);
        GameObject* marker = nullptr;
        for (int i = 0; i < effects->childCount(); ++i)
            if (GameObject* o = effects->GetChild(i); o->activeSelf() && o->GetComponent<HintBoard>())
                marker = o;
        ASSERT_NE(marker, nullptr) << "no hint marker flies";
        ASSERT_TRUE(driver.RunUntil([&] { return !marker->GetComponent<PointerMove>()->IsMoving(); }, 600));
        driver.AdvanceSeconds(HintBoard::kOffSeconds + 0.1);
        EXPECT_FALSE(marker->activeSelf()) << "back to its pool once it has landed";
    }
}

// Four different kinds at ranks 2 to 5, level 30, three of each: twelve
// items for the hero shown, whose equipment the hero board then opens on.
TEST_F(OfferBoardsTest, EquipmentOfferAddsTwelveItemsOfFourKindsToTheHero) {
    Menu(20);
    BoardSaleEquipment* sale = Board<BoardSaleEquipment>("BoardSaleEquipment");
    OpenBoard("BoardSaleEquipment");
    ASSERT_EQ(sale->rewards.size(), 4u);
    std::set<EquipmentID> kinds;
    for (size_t j = 0; j < sale->rewards.size(); ++j) {
        kinds.insert(sale->rewards[j].equipmentID);
        EXPECT_EQ(sale->rewards[j].rank, int(j) + 2);
        EXPECT_EQ(sale->rewards[j].level, 30);
        EXPECT_EQ(sale->rewards[j].count, 3);
    }
    EXPECT_EQ(kinds.size(), 4u);
    // Each reward cell shows its rank as lit stars, as the hero's equipment does.
    std::vector<int> stars;
    for (int i = 0; i < sale->rewardItemParent.Get()->childCount(); ++i) {
        GameObject* cell = sale->rewardItemParent.Get()->GetChild(i);
        EquipmentStar* row = cell->activeSelf() ? cell->GetComponentInChildren<EquipmentStar>(true) : nullptr;
        if (!row)
            continue;
        int lit = 0;
        for (const ObjectHandle& star : row->starObjs)
            lit += star.Get() && star.Get()->activeSelf();
        stars.push_back(lit);
    }
    EXPECT_EQ(stars, (std::vector<int>{2, 3, 4, 5}));
    const HeroDatabase* hero = ResourcesData::GetHeroDatabase(sale->heroDatabase);
    ASSERT_NE(hero, nullptr);
    const size_t before = hero->GetEquipments().size();
    sale->TakeOffer();
    Answer(PurchaseOutcome::succeeded);
    EXPECT_EQ(hero->GetEquipments().size(), before + 12);
    EXPECT_TRUE(IsOpen("BoardHero"));
    EXPECT_EQ(Board<BoardHero>("BoardHero")->openTab(), BoardHero::kTabEquipment);
}

// The sale hero's purchase gives the bonus and the hero, moves the offer
// on to the next locked hero with a new run of TimeLife + 2 hours, and the
// hero board shows the hero bought.
TEST_F(OfferBoardsTest, RandomHeroOfferMovesOnToTheNextLockedHero) {
    Menu();
    GameDatas::SetSaleHeroID(HeroID::arine);
    BoardSaleHeroRandom* sale = Board<BoardSaleHeroRandom>("BoardSaleHeroRandom");
    ASSERT_TRUE(sale->Activate());
    OpenBoard("BoardSaleHeroRandom");
    const int crystals = GameDatas::Crystal();
    sale->TakeOffer();
    Answer(PurchaseOutcome::succeeded);
    EXPECT_EQ(GameDatas::Crystal(), crystals + sale->crystalBonus);
    EXPECT_TRUE(ResourcesData::GetHeroDatabase(HeroID::arine)->unlocked());
    const HeroDatabase* next = nullptr;
    for (const auto& h : ResourcesData::GetHeroDatabases())
        if (!h->unlocked()) {
            next = h.get();
            break;
        }
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(GameDatas::saleHeroID(), next->heroID);
    EXPECT_EQ(GameDatas::GetTimeLifeBoardSale("BoardSaleHeroRandom"), InHours(sale->TimeLife() + 2));
    EXPECT_EQ(GameDatas::GetCountBuyBoardSale("BoardSaleHeroRandom"), 0);
    EXPECT_TRUE(IsOpen("BoardHero"));
    EXPECT_TRUE(sale->Activate());

    // No sale hero, or one the content does not know: off, and buying is refused.
    for (int stored : {0, 999}) {
        SCOPED_TRACE(stored);
        SavePrefs::SetInt("SaleHeroID", stored);
        EXPECT_FALSE(sale->Activate());
        const size_t asked = held->answers.size();
        sale->TakeOffer();
        EXPECT_EQ(held->answers.size(), asked);
    }
}

TEST_F(OfferBoardsTest, HeroOfferPaidInCrystalsRefusesTooFewCrystals) {
    Menu();
    BoardSaleHero* sale = Board<BoardSaleHero>("BoardSaleDylanHero");
    const HeroDatabase* hero = ResourcesData::GetHeroDatabase(sale->database);
    ASSERT_NE(hero, nullptr);
    OpenBoard("BoardSaleDylanHero");
    GameDatas::SetCrystal(hero->PriceUnlockSale() - 1);
    sale->Buy();
    driver.Step();
    EXPECT_FALSE(hero->unlocked());
    EXPECT_EQ(GameDatas::Crystal(), hero->PriceUnlockSale() - 1);
    EXPECT_EQ(GameDatas::GetCountBuyBoardSale("BoardSaleDylanHero"), 0);
    EXPECT_EQ(NoticeKeys(), std::vector<std::string>{"notice_notEnoughCrystal"});

    GameDatas::SetCrystal(hero->PriceUnlockSale());
    sale->Buy();
    driver.Step();
    EXPECT_TRUE(hero->unlocked());
    EXPECT_EQ(GameDatas::Crystal(), 0);
    EXPECT_EQ(GameDatas::GetCountBuyBoardSale("BoardSaleDylanHero"), 1);
    EXPECT_FALSE(sale->Activate());
    EXPECT_TRUE(IsOpen("BoardHero"));
}

// The sale pet is drawn once among the locked candidates and kept; with
// none locked, or a stored pet the content does not know, the offer is off.
TEST_F(OfferBoardsTest, PetOfferDrawsItsPetOnce) {
    Menu();
    BoardSalePet* sale = Board<BoardSalePet>("BoardSalePet");
    ASSERT_EQ(GameDatas::salePetID(), PetID::none);
    const PetID drawn = sale->petID();
    ASSERT_NE(drawn, PetID::none);
    EXPECT_NE(std::find(sale->petDatabases.begin(), sale->petDatabases.end(), drawn), sale->petDatabases.end());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(sale->petID(), drawn);
    EXPECT_TRUE(sale->Activate());

    SavePrefs::SetInt("SalePetID", 999);
    EXPECT_FALSE(sale->Activate());

    GameDatas::SetSalePetID(PetID::none);
    for (PetID id : sale->petDatabases)
        GameDatas::UnlockPet(id);
    EXPECT_EQ(sale->petID(), PetID::none);
    EXPECT_EQ(GameDatas::salePetID(), PetID::none);
    EXPECT_FALSE(sale->Activate());
}

// The promotion board opens on the offer that popped last while it is on,
// else on the first offer that is on; taking the shown offer moves it on.
TEST_F(OfferBoardsTest, PromotionOpensOnTheLastPoppedOfferThatIsOn) {
    Menu();
    BoardPromotion* promotion = Board<BoardPromotion>("BoardPromotion");
    ASSERT_NE(promotion, nullptr);
    OpenBoard("BoardPromotion");
    ASSERT_EQ(promotion->boardSales.size(), promotion->imageUIs.size());
    auto tabOf = [&](const char* name) {
        for (size_t i = 0; i < promotion->boardSales.size(); ++i)
            if (promotion->boardSales[i]->boardName() == name)
                return int(i) + 1;
        return 0;
    };
    int first = 0;
    for (size_t i = 0; i < promotion->boardSales.size() && !first; ++i)
        if (promotion->boardSales[i]->Activate())
            first = int(i) + 1;
    ASSERT_NE(first, 0);
    EXPECT_TRUE(promotion->HasSale());

    GameDatas::SetBoardSalePopEnd("BoardSaleMountainGem");
    promotion->OnBegin();
    EXPECT_EQ(promotion->selectedTab(), tabOf("BoardSaleMountainGem"));
    EXPECT_TRUE(driver.Find(BoardPath("BoardPromotion") + "/Boards/BoardSaleMountainGem")->activeInHierarchy());

    // Taken out: the board shows the first offer still on.
    BoardSale::SetCountBuy("BoardSaleMountainGem", 1);
    driver.Step();
    EXPECT_EQ(promotion->selectedTab(), first == tabOf("BoardSaleMountainGem") ? 0 : first);
    promotion->OnBegin();
    EXPECT_NE(promotion->selectedTab(), tabOf("BoardSaleMountainGem"));
}

class BeginerOfferTest : public OfferBoardsTest {
protected:
    BoardBeginer* Beginer() const { return Board<BoardBeginer>("BoardBeginer"); }
};

TEST_F(BeginerOfferTest, TheOfferStartsAtStageFourAndLastsThreeDays) {
    struct Case {
        int stage;
        double hoursLeft; // 0: unset
        bool on;
    };
    const Case cases[] = {{3, 0, false}, {4, 0, true}, {4, 5, true}, {4, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + " " + std::to_string(c.hoursLeft));
        Menu(c.stage);
        GameDatas::SetTimeLifeBoardBeginer(c.hoursLeft == 0 ? DateTime() : InHours(c.hoursLeft));
        EXPECT_EQ(Beginer()->Activate(), c.on);
    }
    Menu(4);
    GameDatas::SetTimeLifeBoardBeginer(DateTime());
    OpenBoard("BoardBeginer");
    EXPECT_EQ(GameDatas::timeLifeBoardBeginer(), InHours(72));
    EXPECT_TRUE(IsOpen("BoardBeginer"));
}

// Opened while off it closes at once; it closes as soon as its hero is
// unlocked by any means.
TEST_F(BeginerOfferTest, TheBoardClosesWhenTheOfferIsOff) {
    Menu(3);
    OpenBoard("BoardBeginer");
    EXPECT_FALSE(IsOpen("BoardBeginer"));

    Menu(4);
    OpenBoard("BoardBeginer");
    ASSERT_TRUE(IsOpen("BoardBeginer"));
    ResourcesData::GetHeroDatabase(Beginer()->packHero->heroID)->Unlock();
    driver.Step();
    EXPECT_FALSE(IsOpen("BoardBeginer"));
    EXPECT_FALSE(Beginer()->Activate());
}

// A pack's bonus and unlock come once, from one successful purchase; once
// the offer is off a pack sells nothing.
TEST_F(BeginerOfferTest, APackGrantsItsBonusOnce) {
    Menu(4);
    OpenBoard("BoardBeginer");
    BeginerPackTower* pack = Beginer()->packTower.Get();
    const int crystals = GameDatas::Crystal();
    pack->Take();
    pack->Take();
    ASSERT_EQ(held->answers.size(), 1u);
    EXPECT_EQ(held->products[0], SaleOffer::kBeginerPackTower);
    Answer(PurchaseOutcome::cancelled);
    EXPECT_EQ(GameDatas::Crystal(), crystals);
    EXPECT_FALSE(ResourcesData::GetTowerDatabase(pack->towerID)->unlocked());

    pack->Take();
    Answer(PurchaseOutcome::succeeded, "order-5");
    Answer(PurchaseOutcome::succeeded, "order-5");
    EXPECT_EQ(GameDatas::Crystal(), crystals + pack->bonus);
    EXPECT_TRUE(ResourcesData::GetTowerDatabase(pack->towerID)->unlocked());
    EXPECT_FALSE(IsOpen("BoardBeginer"));
    EXPECT_EQ(Flights(), std::vector<std::string>{"crystal"});

    const size_t asked = held->answers.size();
    Beginer()->packHero->Take();
    EXPECT_EQ(held->answers.size(), asked);
}

} // namespace
} // namespace lw

namespace lw {
namespace {

class SaleEquipmentFewKindsTest : public OfferBoardsTest {
protected:
    ~SaleEquipmentFewKindsTest() override { ResourcesData::Unload(); }
};

// With fewer than four equipment kinds the offer draws what there is.
TEST_F(SaleEquipmentFewKindsTest, DrawsEveryKindThereIs) {
    std::optional<nlohmann::json> all = Assets::LoadJson("content/equipment.json");
    ASSERT_TRUE(all && all->is_array() && all->size() >= 2);
    Json two = Json::array();
    two.push_back(Json::parse((*all)[0].dump()));
    two.push_back(Json::parse((*all)[1].dump()));
    ASSERT_TRUE(ResourcesData::LoadEquipmentDatabases(two));
    Menu(20);
    OpenBoard("BoardSaleEquipment");
    BoardSaleEquipment* sale = Board<BoardSaleEquipment>("BoardSaleEquipment");
    ASSERT_EQ(sale->rewards.size(), 2u);
    EXPECT_NE(sale->rewards[0].equipmentID, sale->rewards[1].equipmentID);
    EXPECT_TRUE(Logged("2 equipment kinds for 4 rewards"));
}

} // namespace
} // namespace lw

namespace lw {
namespace {

// The menu's offer buttons find their boards, one offer pops at the menu's
// start, and the beginner button goes off when its hero is unlocked.
TEST_F(OfferBoardsTest, TheMenuStartPopsOneOfferAndItsButtonsFindTheirBoards) {
    PrepareReturningPlayer(12);
    driver.LoadScene("GameMenu");
    PurchaseManager::CreateInstance();
    driver.Step(2);
    WaitOverlayOpen();
    EXPECT_FALSE(Logged("names no matching object"));
    size_t sales = 0;
    for (const auto& e : driver.Events("menu_pop"))
        sales += e.value("step", "") == "sale";
    EXPECT_EQ(sales, 1u);
    EXPECT_TRUE(Shown("MenuScreen/Canvas/Promotion"));

    GameDatas::SetStageCurrent(12);
    EXPECT_TRUE(Board<BoardBeginer>("BoardBeginer")->Activate());
    EXPECT_TRUE(Shown("MenuScreen/Canvas/Beginer"));
    ResourcesData::GetHeroDatabase(Board<BoardBeginer>("BoardBeginer")->packHero->heroID)->Unlock();
    driver.Step();
    EXPECT_FALSE(Shown("MenuScreen/Canvas/Beginer"));
}

} // namespace
} // namespace lw

namespace lw {
namespace {

// The countdown steps its own clock by one second per second of game time
// and closes the board at the end of the run.
TEST_F(OfferBoardsTest, TheCountdownClosesTheBoardAtTheEndOfItsRun) {
    Menu();
    GameDatas::SetTimeLifeBoardSale("BoardSaleMountainGem", DateTime::Now().AddSeconds(3));
    OpenBoard("BoardSaleMountainGem");
    ASSERT_TRUE(IsOpen("BoardSaleMountainGem"));
    const std::string time = BoardPath("BoardSaleMountainGem") + "/Panel/Time";
    const std::string first = Text(time);
    EXPECT_NE(first.find("3"), std::string::npos) << first;
    int frames = 0;
    const bool closed = driver.RunUntil(
        [&] {
            ++frames;
            return !IsOpen("BoardSaleMountainGem");
        },
        60 * 5);
    EXPECT_TRUE(closed);
    // Three waits of one second each, then the end of a frame.
    EXPECT_GE(frames, 3 * 60 - 2);
}

} // namespace
} // namespace lw
