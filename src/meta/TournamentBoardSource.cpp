/*
 * Passes the tournament board's requests on to TournamentAPI and holds the one source the board
 * talks to. The adapter keeps no state of its own, so whatever lasts between calls lies behind
 * TournamentAPI.
 */
#include "meta/TournamentBoardSource.h"

namespace lw {
namespace {

class TournamentCloudSource final : public ITournamentBoardSource {
public:
    void CheckServer(Done done, CancelToken token) override { TournamentAPI::CheckServer(std::move(done), token); }
    void DownloadData(TournamentType type, std::function<void(TournamentData)> done, CancelToken token) override {
        TournamentAPI::DownloadData(type, std::move(done), token);
    }
    void RefreshTime(Done done, CancelToken token) override {
        TournamentAPI::RefreshNetworkTime(std::move(done), token);
    }
    std::optional<DateTime> NowUtc() override { return TournamentAPI::NetworkNow(); }
    void ResignTop(TournamentType type, std::string id, std::function<void(TournamentClaim)> done,
                   CancelToken token) override {
        TournamentAPI::ResignTop(type, std::move(id), std::move(done), token);
    }
    void Rotate(TournamentType type, const TournamentData& seen, Done done, CancelToken token) override {
        TournamentAPI::Rotate(type, seen, std::move(done), token);
    }
    void CancelAll() override { TournamentAPI::CancelAllProcess(); }
};

// The static local is created empty on first use, so it doesn't depend on the start-up order of
// other globals.
std::unique_ptr<ITournamentBoardSource>& TournamentBoardSourceSlot() {
    static std::unique_ptr<ITournamentBoardSource> source;
    return source;
}

} // namespace

ITournamentBoardSource* TournamentBoardSource() {
    return TournamentBoardSourceSlot().get();
}

// Installing a source destroys the previous one, so pointers taken earlier from
// TournamentBoardSource must not be kept across this call. Passing null leaves none installed.
void SetTournamentBoardSource(std::unique_ptr<ITournamentBoardSource> source) {
    TournamentBoardSourceSlot() = std::move(source);
}

std::unique_ptr<ITournamentBoardSource> MakeTournamentCloudSource() {
    return std::make_unique<TournamentCloudSource>();
}

} // namespace lw
