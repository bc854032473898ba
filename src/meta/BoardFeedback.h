#pragma once
// The feedback board: each topic control sends the feedback mail of its
// topic (Link::GetLinkMail, percent-encoded; opened through OpenUrl, which
// only records the link headless). Opening and closing it do nothing.

#include "meta/MenuBoard.h"

#include <string>

namespace lw {

class BoardFeedback final : public MenuBoard {
public:
    void SendMail(const std::string& topic);
};

} // namespace lw
