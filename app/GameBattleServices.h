#pragma once
// The battle's services as the whole game serves them (the battle cannot
// reach the online layer itself): the arena's and the tournament's result
// uploads go to their cloud operations; everything else is the battle's own
// default.
//
// Contract
// - UploadMineData posts the run as the player's best result of the kind
//   (TournamentAPI::UploadMineData, the battle's wave count as the most
//   waves): true when it stands, written or a better one kept.
// - PostData posts the run as the player's room entry (ArenaAPI::PostData,
//   the stage played as the map of a room it creates, the battle's wave
//   count as the most waves). A run above that wave count or with a
//   negative time answers false without a call.
// - Each answers exactly once, on the frame loop, within kUploadBound seconds
//   of real time: at that bound the operation is cancelled (its callback is
//   dropped, no further step starts) and the answer is false. So the answer
//   comes inside the battle's own wait for it.
// - Install (SetBattleServices) while an engine runs; Uninstall before it goes.
// Frame loop only.

#include "battle/state/IBattleServices.h"
#include "online/CancelScope.h"

#include <functional>
#include <memory>

namespace lw {

class GameBattleServices final : public IBattleServices {
public:
    // A second less than the battle's wait for the upload.
    static constexpr double kUploadBound = 19;

    ~GameBattleServices() override;

    void Install();
    void Uninstall();

    void UploadMineData(const TournamentRankData& data, TournamentType tournamentType,
                        std::function<void(bool)> callback) override;
    void PostData(const ArenaRoomPlayerData& data, std::function<void(bool)> callback) override;

    // An upload waits for the network.
    bool Waiting() const { return m_pending != nullptr; }

private:
    // Gives up an upload still in flight and waits for this one, within the bound.
    void Await(std::function<void(bool)> callback);
    // Answers the post in flight, if any, once.
    void Answer(bool success);

    CancelScope m_upload;
    std::function<void(bool)> m_pending;
    double m_deadline = 0;
    int m_hook = -1;
};

} // namespace lw
