#pragma once
// A run-on-load hook: the target frame rate of 60. (The display's
// synchronisation is the window backend's: it paces frames itself.)

namespace lw {

class GameInit {
public:
    static constexpr int kFrameRate = 60;
    static void Init();
};

} // namespace lw
