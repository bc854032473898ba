#pragma once
// The interface of boards, the full-screen screens of a scene that the
// scene's Board_UIs opens and closes by name.

namespace lw {

class IBoard {
public:
    virtual ~IBoard() = default;
    // The board became the shown top board (opened, or shown again when the
    // board above it closed).
    virtual void OnBegin() = 0;
    // The board was hidden: closed, or covered by a board opened above it.
    virtual void OnClose() = 0;
};

} // namespace lw
