#pragma once
// Gift codes: records at "GiftCode/<code>" that grant gems and crystals to a
// limited number of players, each at most once. The cloud, not the client,
// decides who gets a use: the access rules let a player create their own
// "received/<id>" entry only together with a raise of "count" by exactly 1
// that stays within "max", and never twice. So the one write that records
// the player answers true exactly once per player and at most `max` times
// per code, however many devices race for it.
//
// Record: codeId (the code itself), actions ([{key, value}]), max (most
// receivers), count (receivers so far; a record without one has none yet),
// received ({id: id}, each player reads only their own entry). Codes come
// into the database by the operators' hands; the game never writes a record.
//
// Contract
// - A code is 1 to 64 of [A-Za-z0-9_-]; anything else is not available
//   without a cloud call.
// - Redeem captures the code and the player's id once (signing in first
//   when there is none, then redeeming the same code), reads the record
//   under the busy overlay, checks it, records the player and answers once
//   on the frame loop with the outcome and, only when this call recorded
//   the player, the gifts of the record's actions. A record whose codeId is
//   not the code, or whose fields have the wrong types, is not available.
// - Actions: "gem" and "crystal" with a value of plain decimal digits from 1
//   to kMaxActionValue; any other action or value grants nothing and is
//   logged with its place.
// - The overlay is hidden before the answer, whatever the outcome.
// Frame loop only.

#include "data/Gift.h"
#include "online/CancelScope.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

enum class GiftCodeOutcome {
    granted,
    notAvailable,
    alreadyReceived,
    expired,
    // The record could not be read or the player recorded (offline, a failed write).
    failed,
    // The player cancelled the sign-in: nothing to say.
    notSignedIn,
};

struct GiftCodeAction {
    std::string key;
    std::string value;
};

// The parts of a record that a player may read.
struct GiftCode {
    std::string codeId;
    std::vector<GiftCodeAction> actions;
    int max = 0;
    int count = 0;
    // The player's own receiver entry exists.
    bool receivedMine = false;
};

class GiftCodeAPI {
public:
    static constexpr const char* path = "GiftCode/";
    static constexpr int kMaxActionValue = 1000000;
    static constexpr size_t kMaxCodeLength = 64;
    // Writes tried when other players' uses keep moving the count.
    static constexpr int kMaxWrites = 3;

    using Gifts = std::vector<std::unique_ptr<Gift>>;
    using RedeemFn = std::function<void(GiftCodeOutcome outcome, Gifts gifts)>;

    static bool IsCode(std::string_view code);
    // The amount of an action's value; none unless plain decimal digits from 1 to kMaxActionValue.
    static std::optional<int> ActionAmount(std::string_view value);
    // The gifts of the actions (gem and crystal gifts), skipping and logging the others.
    static Gifts GiftsOf(const GiftCode& code, std::string_view place);
    // The text the player is told.
    static std::string_view NoticeOf(GiftCodeOutcome outcome);

    static void Redeem(std::string code, RedeemFn done, CancelToken token = CancelScope::Scene());

    // Reads the record's readable parts for the player; none when the read
    // failed, a record without a codeId when nothing is stored, and a
    // record with an empty codeId when its fields are unusable (logged).
    static void Get(std::string code, std::string playerID, std::function<void(std::optional<GiftCode>)> done,
                    CancelToken token = CancelScope::Scene());
    // Records the player as a receiver; true only when this write did.
    static void InsertId(std::string code, std::string playerID, int countSeen, std::function<void(bool)> done,
                         CancelToken token = CancelScope::Scene());

private:
    static void RedeemFor(std::string code, std::string playerID, RedeemFn done, CancelToken token, int writesLeft);
};

} // namespace lw
