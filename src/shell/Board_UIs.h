#pragma once
// The scene's board registry and its stack of open boards, of which only
// the top one is shown.
//
// Contract
// - Boards are the direct children of the registry's object that carry an
//   IBoard component, registered by object name when the registry wakes. A
//   name that occurs twice is logged and the first child keeps it.
// - Instance is the scene's registry from its Awake until it is destroyed;
//   null in a scene without one. The stack starts empty: a board the scene
//   shows from the start is not on it until it is opened here.
// - OpenAndReturnBoard(name): shows the board and calls its OnBegin, takes
//   it out of the stack wherever it is, hides the board then on top (with
//   its OnClose) and pushes the new one; so the new board's OnBegin runs
//   before the old top's OnClose. An OnBegin that opens another board runs
//   that opening to its end first; the outer opening then covers it.
//   Opening the top board again calls its OnBegin again and closes the one
//   below once more.
// - CloseBoard(name): when the board is on the stack, hides it, calls its
//   OnClose, takes it off, and shows the board then on top with its OnBegin
//   (also when the closed board was not the top).
// - An unregistered name: Open shows the localised "comingSoon" notice and
//   logs "<name> is not exits."; Close and GetBoard log and do nothing
//   (GetBoard gives null); IsBoardOpening(name) is false. Nothing changes.
// - Boards destroyed while on the stack are dropped from it.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

class IBoard;

class Board_UIs final : public Component {
public:
    static Board_UIs* Instance();

    GameObject* OpenAndReturnBoard(std::string_view boardName);
    void OpenBoard(const std::string& boardName);
    void CloseBoard(const std::string& boardName);
    GameObject* GetBoard(std::string_view boardName) const;
    // Whether a board of that name is registered (silent, unlike GetBoard).
    bool HasBoard(std::string_view boardName) const { return Registered(boardName) != nullptr; }
    bool IsBoardOpening() const;
    bool IsBoardOpening(const GameObject* board) const;
    bool IsBoardOpening(std::string_view boardName) const;

    // The object names on the stack, bottom first (tests and the log).
    std::vector<std::string> OpenBoardNames() const;
    // The board's IBoard component, or null.
    static IBoard* BoardOf(const GameObject* board);

    void Awake() override;
    void OnDestroy() override;

private:
    GameObject* Registered(std::string_view boardName) const;
    void Prune();

    std::map<std::string, ObjectHandle, std::less<>> m_dicBoards;
    std::vector<ObjectHandle> m_boardsActive;
};

} // namespace lw
