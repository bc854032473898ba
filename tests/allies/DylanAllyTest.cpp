// The story ally's arrival as shipped: the greeting, the introduction board
// through the battle controller, fighting only once the board has closed
// (at once without such a board) and the guided walk to its post.

#include "allies/units/DylanAlly_Apear.h"
#include "battle/core/Base_Healthy.h"
#include "battle/flow/GamePlay_Controller.h"
#include "battle/flow/GamePlay_Tutorials_HeroHandle.h"
#include "battle/state/GamePlay_State.h"
#include "battle/state/IBattleServices.h"

#include "allies/UnitTestSupport.h"

namespace lw::test {
namespace {

// Stands in for the battle's board service: it records each name asked for and returns the board
// set by the test, where null plays a scene without one.
class DylanBoardServices final : public IBattleServices {
public:
    GameObject* board = nullptr;
    std::vector<std::string> opened;
    GameObject* OpenAndReturnBoard(std::string_view name) override {
        opened.emplace_back(name);
        if (board)
            board->SetActive(true);
        return board;
    }
};

class DylanAllyTest : public UnitTest {
protected:
    DylanAllyTest() {
        SetBattleServices(&services);
        // Created inactive and switched on last, so both components are present before either one
        // wakes.
        GameObject* battle = CreateObject("GamePlay", nullptr, false);
        battle->AddComponent<GamePlay_State>();
        battle->AddComponent<GamePlay_Controller>();
        battle->SetActive(true);
    }
    // The service is a member of this fixture, so the global pointer to it must be cleared before
    // it dies.
    ~DylanAllyTest() override { SetBattleServices(nullptr); }

    DylanBoardServices services;
};

TEST_F(DylanAllyTest, TheAllyFightsOnlyOnceItsBoardHasClosedThenWalksToItsPost) {
    struct Case {
        bool boardInScene;
    };
    for (Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.boardInScene ? "with the board" : "without the board");
        services.opened.clear();
        GameObject* board = c.boardInScene ? CreateObject("BoardIntroduceDylan", nullptr, false) : nullptr;
        services.board = board;
        // The foe stands only 0.5 from the ally, so its untouched health later shows that the ally
        // holds back, not that it is out of reach.
        GameObject* foe = Foe({-1.5f, 0, 0});
        auto* foeHealth = foe->GetComponent<Base_Healthy>();
        GameObject* ally = Unit("DylanAlly", {-2, 0, 0});
        auto* arrival = ally->GetComponent<DylanAlly_Apear>();
        arrival->Init();
        EXPECT_TRUE(arrival->arriving());
        // Nine greetings of 0.6 s.
        driver.AdvanceSeconds(5.3);
        EXPECT_TRUE(services.opened.empty());
        driver.AdvanceSeconds(0.3);
        ASSERT_EQ(services.opened.size(), 1u);
        EXPECT_EQ(services.opened[0], DylanAlly_Apear::kBoard);
        if (board) {
            // A long wait with the board open: the ally must not come alive by a timer of its own.
            driver.AdvanceSeconds(10);
            EXPECT_FALSE(ally->GetComponent<ObjectInit>()->activate);
            EXPECT_FLOAT_EQ(foeHealth->currentHp(), foeHealth->maxHp()) << "no blow while the board is open";
            // The board is hidden and its closing also reported to the controller by name, before
            // the ally is expected to fight.
            board->SetActive(false);
            if (auto* controller = GamePlay_Controller::Instance())
                controller->CloseBoard(DylanAlly_Apear::kBoard);
        }
        // Two frames are allowed for the ally to come alive, with or without a board.
        driver.Step();
        driver.Step();
        EXPECT_TRUE(ally->GetComponent<ObjectInit>()->activate);
        // The walk to the post gets up to 20 s at 60 frames a second.
        ASSERT_TRUE(driver.RunUntil([&] { return !arrival->arriving(); }, 60 * 20));
        EXPECT_NEAR(ally->transform().position().x, DylanAlly_Apear::kGoal.x, 0.15);
        EXPECT_NEAR(ally->transform().position().y, DylanAlly_Apear::kGoal.y, 0.15);
        std::vector<nlohmann::json> spawned = Events("ally_spawned");
        ASSERT_FALSE(spawned.empty());
        // The last event is read, because the second case may still see the one from the first.
        EXPECT_EQ(spawned.back()["by"], "captain");
        // Both units are switched off so that they take no part in the next case.
        foe->SetActive(false);
        ally->SetActive(false);
    }
}

} // namespace
} // namespace lw::test
