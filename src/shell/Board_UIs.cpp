/*
 * Keeps the scene's boards by name, and the open ones in a stack of handles, so a destroyed board
 * reads as null. Awake has to run first, because it fills the map behind every lookup by name.
 * Opening and closing call the boards' own hooks, which may change the stack halfway through, so
 * no iterator is kept across those calls and the top is looked up afresh.
 */
#include "shell/Board_UIs.h"

#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneInstance.h"
#include "shell/GameNotice.h"
#include "shell/IBoard.h"
#include "shell/LanguageManager.h"

#include <algorithm>

namespace lw {

namespace {

void Record(const char* type, const GameObject* board) {
    if (EventLog::Enabled())
        EventLog::Record(type, {{"name", board->name}});
}

} // namespace

Board_UIs* Board_UIs::Instance() {
    return SceneInstance<Board_UIs>::Get();
}

IBoard* Board_UIs::BoardOf(const GameObject* board) {
    if (!board)
        return nullptr;
    // Components already marked destroyed can still be in the list and are passed over. The first
    // live IBoard in component order is taken.
    for (const auto& c : board->components())
        if (!c->IsDestroyed())
            if (auto* b = dynamic_cast<IBoard*>(c.get()))
                return b;
    return nullptr;
}

void Board_UIs::Awake() {
    SceneInstance<Board_UIs>::Set(this);
    for (GameObject* child : gameObject()->children()) {
        if (child->IsDestroyed() || !BoardOf(child))
            continue;
        // emplace leaves an existing entry alone, which is how the first child keeps a repeated
        // name. The key is a copy, so renaming the object later does not change what it is
        // registered as.
        if (!m_dicBoards.emplace(child->name, ObjectHandle(child)).second)
            LW_LOG_ERROR("two boards are named " + child->name + "; the first is kept");
    }
}

void Board_UIs::OnDestroy() {
    SceneInstance<Board_UIs>::Clear(this);
}

GameObject* Board_UIs::Registered(std::string_view boardName) const {
    auto it = m_dicBoards.find(boardName);
    // A board destroyed since Awake still has its map entry, but its handle gives null, so callers
    // treat it as unregistered.
    return it == m_dicBoards.end() ? nullptr : it->second.Get();
}

void Board_UIs::Prune() {
    std::erase_if(m_boardsActive, [](const ObjectHandle& h) { return !h; });
}

GameObject* Board_UIs::OpenAndReturnBoard(std::string_view boardName) {
    GameObject* board = Registered(boardName);
    if (!board) {
        LW_LOG_WARN(std::string(boardName) + " is not exits.");
        GameNotice::PushNoticeKey("comingSoon");
        return nullptr;
    }
    ObjectHandle self(board);
    board->SetActive(true);
    Record("board_opened", board);
    if (IBoard* b = BoardOf(board))
        b->OnBegin();
    // OnBegin may have opened, closed or destroyed boards.
    if (!self)
        return nullptr;
    // With the stack A, B, opening A leaves B here; B is then hidden and the stack ends as B, A.
    // If A is new and its OnBegin opened C over M, the stack is M, C by now and ends as M, C, A.
    std::erase(m_boardsActive, self);
    // Pruning must come before the top is read, since back().Get() is used below without a null
    // check.
    Prune();
    if (!m_boardsActive.empty()) {
        GameObject* top = m_boardsActive.back().Get();
        top->SetActive(false);
        if (IBoard* b = BoardOf(top))
            b->OnClose();
    }
    if (!self)
        return nullptr;
    // The old top's OnClose may itself have opened this board, so it is taken out once more to
    // keep a single entry per board.
    std::erase(m_boardsActive, self);
    m_boardsActive.push_back(self);
    return board;
}

void Board_UIs::OpenBoard(const std::string& boardName) {
    OpenAndReturnBoard(boardName);
}

void Board_UIs::CloseBoard(const std::string& boardName) {
    GameObject* board = Registered(boardName);
    if (!board) {
        LW_LOG_ERROR("CloseBoard: no board is registered as " + boardName);
        return;
    }
    ObjectHandle self(board);
    // A board that was visible from the scene's start was never pushed, so closing it here leaves
    // it showing.
    if (std::find(m_boardsActive.begin(), m_boardsActive.end(), self) == m_boardsActive.end())
        return;
    board->SetActive(false);
    Record("board_closed", board);
    if (IBoard* b = BoardOf(board))
        b->OnClose();
    std::erase(m_boardsActive, self);
    // OnClose may have destroyed boards further down, so dead handles go before the new top is
    // used.
    Prune();
    if (!m_boardsActive.empty()) {
        GameObject* top = m_boardsActive.back().Get();
        top->SetActive(true);
        if (IBoard* b = BoardOf(top))
            b->OnBegin();
    }
}

GameObject* Board_UIs::GetBoard(std::string_view boardName) const {
    GameObject* board = Registered(boardName);
    if (!board)
        LW_LOG_ERROR("GetBoard: no board is registered as " + std::string(boardName));
    return board;
}

bool Board_UIs::IsBoardOpening() const {
    // An empty() test would not do: handles of boards destroyed since the last Prune are still in
    // the vector.
    for (const ObjectHandle& h : m_boardsActive)
        if (h)
            return true;
    return false;
}

bool Board_UIs::IsBoardOpening(const GameObject* board) const {
    // A dead handle also gives null, so without this check a null board would match it and count
    // as open.
    if (!board)
        return false;
    for (const ObjectHandle& h : m_boardsActive)
        if (h.Get() == board)
            return true;
    return false;
}

bool Board_UIs::IsBoardOpening(std::string_view boardName) const {
    GameObject* board = Registered(boardName);
    return board && IsBoardOpening(board);
}

std::vector<std::string> Board_UIs::OpenBoardNames() const {
    std::vector<std::string> names;
    for (const ObjectHandle& h : m_boardsActive)
        if (GameObject* o = h.Get())
            names.push_back(o->name);
    return names;
}

} // namespace lw
