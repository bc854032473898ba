/*
 * Redeems a gift code as a chain of asynchronous steps: check the code's form, obtain the player's
 * id, read the record in five parts, judge it, then write the receiver entry together with the
 * raised count. Gifts are built only after that write succeeds. A refused write goes back to the
 * read, so the fresh record decides the answer, up to a fixed number of writes. The parts of one
 * read share a single heap object, which the last part to land turns into the answer.
 */
#include "online/GiftCodeAPI.h"

#include "data/ResourcesData.h"
#include "online/CloudDatabaseManager.h"
#include "online/GameService.h"
#include "online/PlayerKey.h"
#include "platform/JsonReader.h"
#include "platform/Log.h"
#include "shell/GameLayout.h"

#include <climits>

namespace lw {
namespace {

CloudPath GiftCodePathOf(std::string_view code) {
    return CloudPath::Literal(GiftCodeAPI::path).Child(code);
}

// The five reads of one record: each fills its part; the last to land answers.
struct GiftCodeReads {
    std::string place;
    nlohmann::json codeId, actions, max, count, mine;
    // Must equal the number of downloads Get starts, four record parts and the player's own entry;
    // a higher number would never answer, a lower one would answer early.
    int pending = 5;
    bool failed = false;
    std::function<void(std::optional<GiftCode>)> done;
};

// A record that is not stored and one with faults both come back with an empty codeId, which
// RedeemFor answers as notAvailable.
std::optional<GiftCode> GiftCodeParse(const GiftCodeReads& reads) {
    GiftCode code;
    if (reads.codeId.is_null())
        return code;
    std::vector<JsonFault> faults;
    nlohmann::json doc = {{"codeId", reads.codeId}, {"actions", reads.actions}, {"max", reads.max}};
    if (!reads.count.is_null())
        doc["count"] = reads.count;
    JsonReader r(doc, faults);
    std::string codeId;
    r.Text("codeId", codeId);
    r.Whole("max", code.max, 0, INT_MAX);
    r.Whole("count", code.count, 0, INT_MAX);
    // Without this fault a missing max could stay 0, and RedeemFor would call the code expired
    // instead of not available.
    if (!reads.max.is_number())
        r.Fault("max", "is missing");
    // Missing actions are no fault: the code then has an empty list and grants no gifts.
    if (const nlohmann::json* list = reads.actions.is_null() ? nullptr : r.Array("actions")) {
        for (size_t i = 0; i < list->size(); ++i) {
            JsonReader e = r.Element((*list)[i], "actions", i);
            GiftCodeAction action;
            if (e.IsObject() && e.Require("key") && e.Require("value") && e.Text("key", action.key) &&
                e.Text("value", action.value))
                code.actions.push_back(std::move(action));
        }
    }
    // One fault drops the whole record, including actions already read, so a half-readable record
    // grants nothing.
    if (!faults.empty()) {
        LW_LOG_WARN(JsonFaultsText(faults, reads.place) + "; the code is not available");
        return GiftCode{};
    }
    code.codeId = std::move(codeId);
    // Any stored value counts as received; its content is not compared.
    code.receivedMine = !reads.mine.is_null();
    return code;
}

// Counts down for failed reads too, so the answer waits for all five. One failure makes the whole
// result none, even if the other four landed.
void GiftCodeLanded(const std::shared_ptr<GiftCodeReads>& reads, nlohmann::json* slot, const CloudSnapshot* snapshot) {
    if (!snapshot)
        reads->failed = true;
    else
        *slot = snapshot->value;
    if (--reads->pending > 0)
        return;
    GameLayout::ShowProcess(false);
    if (reads->done)
        reads->done(reads->failed ? std::nullopt : GiftCodeParse(*reads));
}

std::unique_ptr<Gift> GiftCodeGift(std::string_view giftName, int count) {
    const Gift* kind = ResourcesData::GetGift(giftName);
    if (!kind)
        return nullptr;
    // The count is set on a clone, which leaves the content's own gift unchanged.
    std::unique_ptr<Gift> gift = kind->Clone();
    gift->count = count;
    return gift;
}

} // namespace

bool GiftCodeAPI::IsCode(std::string_view code) {
    if (code.empty() || code.size() > kMaxCodeLength)
        return false;
    for (char c : code)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'))
            return false;
    return true;
}

std::optional<int> GiftCodeAPI::ActionAmount(std::string_view value) {
    // Seven characters hold the largest allowed amount, 1000000, and keep the sum at 9999999 or
    // less, so the int cannot overflow.
    if (value.empty() || value.size() > 7)
        return std::nullopt;
    int amount = 0;
    for (char c : value) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // For "250" the amount goes 2, 25, 250. Leading zeros pass within the length limit: "007"
        // gives 7.
        amount = amount * 10 + (c - '0');
    }
    if (amount < 1 || amount > kMaxActionValue)
        return std::nullopt;
    return amount;
}

// A bad action is skipped without stopping the ones after it, so the result may be shorter than
// the action list or empty.
GiftCodeAPI::Gifts GiftCodeAPI::GiftsOf(const GiftCode& code, std::string_view place) {
    Gifts gifts;
    for (size_t i = 0; i < code.actions.size(); ++i) {
        const GiftCodeAction& action = code.actions[i];
        const std::string where = std::string(place) + ": actions[" + std::to_string(i) + "]";
        const char* giftName = action.key == "gem" ? "Gem" : action.key == "crystal" ? "Crystal" : nullptr;
        if (!giftName) {
            LW_LOG_WARN(where + ": no such action \"" + action.key + "\"; nothing granted for it");
            continue;
        }
        std::optional<int> amount = ActionAmount(action.value);
        if (!amount) {
            LW_LOG_WARN(where + ": value \"" + action.value + "\" must be a whole number from 1 to " +
                        std::to_string(kMaxActionValue) + "; nothing granted for it");
            continue;
        }
        if (std::unique_ptr<Gift> gift = GiftCodeGift(giftName, *amount))
            gifts.push_back(std::move(gift));
        else
            LW_LOG_ERROR(where + ": the content has no gift \"" + giftName + "\"");
    }
    return gifts;
}

std::string_view GiftCodeAPI::NoticeOf(GiftCodeOutcome outcome) {
    switch (outcome) {
    case GiftCodeOutcome::notAvailable:
        return "Gift code not available.";
    case GiftCodeOutcome::alreadyReceived:
        return "You have already received!";
    case GiftCodeOutcome::expired:
        return "Gift code has expired.";
    case GiftCodeOutcome::failed:
        return "Have something errors!";
    case GiftCodeOutcome::granted:
    case GiftCodeOutcome::notSignedIn:
        break;
    }
    return {};
}

void GiftCodeAPI::Get(std::string code, std::string playerID, std::function<void(std::optional<GiftCode>)> done,
                      CancelToken token) {
    CloudPath record = GiftCodePathOf(code);
    std::optional<std::string> key = PlayerKey::FromId(playerID);
    CloudPath mine = record.Child("received").Child(key ? std::string_view(*key) : std::string_view());
    // Answers inside the call, before the overlay is shown, with the same blank record that stands
    // for a code not stored.
    if (!record.Valid() || !mine.Valid()) {
        if (done)
            done(GiftCode{});
        return;
    }
    auto reads = std::make_shared<GiftCodeReads>();
    reads->place = record.String();
    reads->done = std::move(done);
    GameLayout::ShowProcess(true);
    // The slots point into the shared reads object; each callback holds a reference to it, which
    // keeps them valid until the last part lands.
    const std::pair<const char*, nlohmann::json*> parts[] = {
        {"codeId", &reads->codeId}, {"actions", &reads->actions}, {"max", &reads->max}, {"count", &reads->count}};
    for (auto [name, slot] : parts)
        CloudDatabaseManager::DownloadDatabase(
            record.Child(name),
            [reads, slot = slot](const CloudSnapshot* snapshot) { GiftCodeLanded(reads, slot, snapshot); }, token);
    CloudDatabaseManager::DownloadDatabase(
        mine, [reads](const CloudSnapshot* snapshot) { GiftCodeLanded(reads, &reads->mine, snapshot); }, token);
}

void GiftCodeAPI::InsertId(std::string code, std::string playerID, int countSeen, std::function<void(bool)> done,
                           CancelToken token) {
    CloudPath record = GiftCodePathOf(code);
    std::optional<std::string> key = PlayerKey::FromId(playerID);
    // An id that its key form would change is refused without a write, so the entry's key and its
    // value are the same text.
    if (!record.Valid() || !key || *key != playerID) {
        if (done)
            done(false);
        return;
    }
    // Both children go in one update because the rules judge them together. With countSeen 7 it
    // writes 8; if another player has already made it 8, the raise is no longer by 1 and is
    // refused. The sum is 64-bit so that INT_MAX + 1 does not overflow.
    nlohmann::json children = {{"received/" + *key, playerID}, {"count", int64_t(countSeen) + 1}};
    GameLayout::ShowProcess(true);
    CloudDatabaseManager::UpdateDatabase(
        record, std::move(children),
        [done = std::move(done)](bool success) {
            GameLayout::ShowProcess(false);
            if (done)
                done(success);
        },
        std::move(token));
}

void GiftCodeAPI::Redeem(std::string code, RedeemFn done, CancelToken token) {
    // Checked before the sign-in, so a malformed code does not make the player sign in.
    if (!IsCode(code)) {
        if (done)
            done(GiftCodeOutcome::notAvailable, {});
        return;
    }
    GameService::SignInForPlayerID(
        [code = std::move(code), done = std::move(done), token](std::optional<std::string> playerID) mutable {
            // A cancelled token ends the redemption silently: done is not called.
            if (token.Cancelled())
                return;
            if (!playerID) {
                if (done)
                    done(GiftCodeOutcome::notSignedIn, {});
                return;
            }
            RedeemFor(std::move(code), std::move(*playerID), std::move(done), std::move(token), kMaxWrites);
        });
}

// Each refused write calls this again with one write less. Starting from 3, that allows three
// writes and a fourth read, which can still answer alreadyReceived or expired before the limit
// ends it.
void GiftCodeAPI::RedeemFor(std::string code, std::string playerID, RedeemFn done, CancelToken token, int writesLeft) {
    auto answer = [done](GiftCodeOutcome outcome, Gifts gifts = {}) {
        if (done)
            done(outcome, std::move(gifts));
    };
    Get(
        code, playerID,
        [code, playerID, answer, done, token, writesLeft](std::optional<GiftCode> record) {
            if (!record)
                return answer(GiftCodeOutcome::failed);
            if (record->codeId != code) {
                // An empty codeId means nothing stored or faults already logged, so only a
                // differing one is worth a warning.
                if (!record->codeId.empty())
                    LW_LOG_WARN(GiftCodePathOf(code).String() + ": codeId \"" + record->codeId +
                                "\" is not the code; the code is not available");
                return answer(GiftCodeOutcome::notAvailable);
            }
            // Tested before the limit, so a player who took the last use hears that they have
            // received it, not that the code expired.
            if (record->receivedMine)
                return answer(GiftCodeOutcome::alreadyReceived);
            // With max 100, a count of 99 still goes on to the write and 100 is expired.
            if (record->count >= record->max)
                return answer(GiftCodeOutcome::expired);
            // The cloud keeps refusing a use the record seems to allow: say
            // so, and try no more.
            if (writesLeft <= 0)
                return answer(GiftCodeOutcome::failed);
            InsertId(
                code, playerID, record->count,
                [code, playerID, answer, done, token, writesLeft, record = std::move(*record)](bool recorded) {
                    if (recorded)
                        return answer(GiftCodeOutcome::granted, GiftsOf(record, GiftCodePathOf(code).String()));
                    // Refused: another player took the use counted on, this
                    // player's other device was first, or the network went.
                    // Look again to tell.
                    RedeemFor(code, playerID, done, token, writesLeft - 1);
                },
                token);
        },
        token);
}

} // namespace lw
