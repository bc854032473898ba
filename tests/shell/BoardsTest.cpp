/*
 * Checks the stack kept by Board_UIs: the board opened last is shown, the one it covers is hidden,
 * and closing the top shows the next one again. The fixture builds a small menu from JSON, and the
 * tests drive the registry by name while TestBoard records a begin as +name and a close as -name.
 * Results are read from three sides: the stack of names, the active state of the objects and the
 * recorded calls.
 */
#include "GameSceneTestSupport.h"

namespace lw {
namespace {

class BoardsTest : public GameSceneTest {
protected:
    BoardsTest() {
        Templates::Instantiate("shell/Cameras");
        Templates::Instantiate("shell/Popups");
        // nlohmann reads a brace list of string-keyed pairs as an object, so the extra outer
        // braces make components an array holding one object. Boards start inactive, so one that
        // is visible in a test was shown by the registry.
        nlohmann::json board = {{"name", "A"}, {"active", false}, {"components", {{{"type", "TestBoard"}}}}};
        nlohmann::json boards = nlohmann::json::array();
        for (const char* name : {"A", "B", "C"}) {
            board["name"] = name;
            boards.push_back(board);
        }
        // The copy still carries the name C from the last loop pass, so it has to be renamed. Its
        // child Second tells it apart from the first A, which has no children.
        nlohmann::json duplicate = board;
        duplicate["name"] = "A";
        duplicate["children"] = {{{"name", "Second"}}};
        boards.push_back(duplicate);
        boards.push_back({{"name", "Plain"}});
        root = Templates::FromJson(
            {{"name", "Menu"},
             {"children", {{{"name", "Boards"}, {"components", {{{"type", "Board_UIs"}}}}, {"children", boards}}}}},
            "test menu");
        registry = Board_UIs::Instance();
        driver.Step();
    }

    // Looks the board up by its path in the scene and not through the registry, so a check does
    // not lean on the code it is checking.
    TestBoard* Board(const char* name) { return driver.FindComponent<TestBoard>(std::string("Menu/Boards/") + name); }
    bool Visible(const char* name) { return Board(name)->gameObject()->activeSelf(); }
    std::vector<std::string> Stack() { return registry->OpenBoardNames(); }

    GameObject* root = nullptr;
    Board_UIs* registry = nullptr;
};

TEST_F(BoardsTest, ClosingTheTopShowsTheBoardBelowAgain) {
    registry->OpenBoard("A");
    registry->OpenBoard("B");
    EXPECT_EQ(Stack(), (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(Visible("A"));
    EXPECT_TRUE(Visible("B"));
    // The new board begins before the old top closes.
    EXPECT_EQ(TestBoard::calls, (std::vector<std::string>{"+A", "+B", "-A"}));

    registry->CloseBoard("B");
    EXPECT_EQ(Stack(), (std::vector<std::string>{"A"}));
    EXPECT_TRUE(Visible("A"));
    EXPECT_FALSE(Visible("B"));
    // A began once when it was opened and once more when closing B uncovered it.
    EXPECT_EQ(Board("A")->begins, 2);
    EXPECT_EQ(Board("B")->closes, 1);
    EXPECT_TRUE(registry->IsBoardOpening());
    EXPECT_TRUE(registry->IsBoardOpening("A"));
    EXPECT_FALSE(registry->IsBoardOpening("B"));
}

TEST_F(BoardsTest, ReopeningABoardMovesItToTheTop) {
    registry->OpenBoard("A");
    registry->OpenBoard("B");
    registry->OpenBoard("A");
    EXPECT_EQ(Stack(), (std::vector<std::string>{"B", "A"}));
    EXPECT_TRUE(Visible("A"));
    EXPECT_FALSE(Visible("B"));
    registry->CloseBoard("A");
    EXPECT_EQ(Stack(), (std::vector<std::string>{"B"}));
    EXPECT_TRUE(Visible("B"));

    // The top opened again begins again and closes the one below once more.
    registry->OpenBoard("C");
    // B has already been closed by the first opening of C, so its count is taken here and only the
    // growth is compared.
    int closesB = Board("B")->closes;
    registry->OpenBoard("C");
    EXPECT_EQ(Stack(), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(Board("C")->begins, 2);
    EXPECT_EQ(Board("B")->closes, closesB + 1);
}

TEST_F(BoardsTest, ClosingABoardUnderTheTopBeginsTheTopAgain) {
    registry->OpenBoard("A");
    registry->OpenBoard("B");
    registry->OpenBoard("C");
    registry->CloseBoard("A");
    EXPECT_EQ(Stack(), (std::vector<std::string>{"B", "C"}));
    EXPECT_TRUE(Visible("C"));
    EXPECT_EQ(Board("C")->begins, 2);
    // A board that is not open is left alone.
    registry->CloseBoard("A");
    // A closed once when B covered it and once through CloseBoard. A count of 3 would mean that
    // the repeated call had reached it.
    EXPECT_EQ(Board("A")->closes, 2);
}

TEST_F(BoardsTest, AnOpeningFromInsideOnBeginRunsToItsEndFirst) {
    registry->OpenBoard("A");
    Board("B")->openOnBegin = "C";
    // Drops the +A of the first opening, so the list holds just what opening B causes.
    TestBoard::calls.clear();
    registry->OpenBoard("B");
    // B began, C opened over A, then B's own opening covered C.
    EXPECT_EQ(TestBoard::calls, (std::vector<std::string>{"+B", "+C", "-A", "-C"}));
    EXPECT_EQ(Stack(), (std::vector<std::string>{"A", "C", "B"}));
    EXPECT_TRUE(Visible("B"));
    EXPECT_FALSE(Visible("C"));
}

TEST_F(BoardsTest, UnknownNamesChangeNothing) {
    registry->OpenBoard("A");
    EXPECT_EQ(registry->OpenAndReturnBoard("BoardNowhere"), nullptr);
    // The wording is matched as the registry logs it, so a change to that message has to be made
    // here too.
    EXPECT_TRUE(Logged("BoardNowhere is not exits."));
    EXPECT_TRUE(Shown(kNotice));
    EXPECT_EQ(Text(std::string(kNotice) + "/Panel/Text"), "Coming soon!");
    EXPECT_EQ(Stack(), (std::vector<std::string>{"A"}));
    EXPECT_TRUE(Visible("A"));

    registry->CloseBoard("BoardNowhere");
    EXPECT_EQ(registry->GetBoard("BoardNowhere"), nullptr);
    EXPECT_FALSE(registry->IsBoardOpening("BoardNowhere"));
    EXPECT_TRUE(Logged("no board is registered as BoardNowhere"));
    EXPECT_EQ(Stack(), (std::vector<std::string>{"A"}));
}

TEST_F(BoardsTest, OnlyChildrenWithABoardRegisterAndTheFirstOfANameWins) {
    EXPECT_TRUE(Logged("two boards are named A"));
    GameObject* a = registry->GetBoard("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->childCount(), 0) << "the first child named A keeps the name";
    // Plain has no board component, so it was not registered and opening it gives null like an
    // unknown name.
    EXPECT_EQ(registry->OpenAndReturnBoard("Plain"), nullptr);
    EXPECT_EQ(registry->OpenAndReturnBoard("A"), a);
}

TEST_F(BoardsTest, ADestroyedBoardLeavesTheStack) {
    registry->OpenBoard("A");
    registry->OpenBoard("B");
    Destroy(Board("B")->gameObject());
    // Gives the engine a frame to carry out the destruction before the stack is read.
    driver.Step();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"A"}));
    registry->OpenBoard("C");
    EXPECT_EQ(Stack(), (std::vector<std::string>{"A", "C"}));
    EXPECT_FALSE(Visible("A"));
}

} // namespace
} // namespace lw
