#pragma once
// The shell's answers to the game data (IShellServices): texts, the scene's
// board registry, the active scene, sounds and the not-enough-currency
// notices, through the shell's own components. Install() puts them in place
// (the game scenes' registration does).

#include "data/IShellServices.h"

namespace lw {

class GameShellServices final : public IShellServices {
public:
    std::string GetText(std::string_view key) override;
    bool OpenAndReturnBoard(std::string_view boardName) override;
    bool IsBoardOpening(std::string_view boardName) override;
    std::string sceneCurrent() override;
    void PlaySoundStatic(std::string_view soundKey) override;
    void PushNoticeNotEnoughGem() override;
    void PushNoticeNotEnoughCrystal() override;

    static void Install();
};

} // namespace lw
