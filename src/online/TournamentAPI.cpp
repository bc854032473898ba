#include "online/TournamentAPI.h"

#include "data/GameDatas.h"
#include "online/ArenaAPI.h"

namespace lw {

std::string TournamentAPI::id() {
    return GameDatas::playerID().value_or("");
}

void TournamentAPI::CheckServer(DoneFn callback, CancelToken) {
    if (callback)
        callback(false);
}

void TournamentAPI::CheckJob(std::function<void(std::optional<bool>)> callback, CancelToken) {
    if (callback)
        callback(std::nullopt);
}

void TournamentAPI::DownloadData(TournamentType, std::function<void(TournamentData)> callback, CancelToken) {
    if (callback)
        callback(TournamentData{});
}

void TournamentAPI::UploadMineData(PlayerRankStruct, TournamentType, DoneFn callback, CancelToken, int) {
    if (callback)
        callback(false);
}

void TournamentAPI::ResignTop(TournamentType, std::string, std::function<void(TournamentClaim)> callback, CancelToken) {
    if (callback)
        callback(TournamentClaim{-1, true});
}

void TournamentAPI::Rotate(TournamentType, const TournamentData&, DoneFn callback, CancelToken) {
    if (callback)
        callback(false);
}

void TournamentAPI::DeletePlayerData(TournamentType, std::string, DoneFn callback, CancelToken) {
    if (callback)
        callback(false);
}

std::optional<DateTime> TournamentAPI::NetworkNow() {
    return ArenaAPI::NetworkNow();
}

void TournamentAPI::RefreshNetworkTime(DoneFn callback, CancelToken token) {
    ArenaAPI::RefreshNetworkTime(std::move(callback), token);
}

void TournamentAPI::CancelAllProcess() {}

} // namespace lw
