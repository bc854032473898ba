#include "platform/services/PurchaseStore.h"

#include "platform/EventLog.h"
#include "platform/JsonReader.h"
#include "platform/MainThread.h"
#include "platform/Time.h"
#include "platform/services/StandInPurchaseView.h"

#include <nlohmann/json.hpp>

namespace lw {
namespace {

constexpr const char* kOutcomeNames[] = {"succeeded", "failed", "cancelled", "unavailable"};
// Same order as ScriptedPurchaseStore::Entry: LoadScript casts an index here to an Entry and Buy
// indexes with one.
constexpr const char* kEntryNames[] = {"succeeded", "failed", "cancelled", "unavailable", "silent", "succeededTwice"};

std::unique_ptr<IPurchaseStore>& CurrentStore() {
    static std::unique_ptr<IPurchaseStore> store;
    return store;
}

// The time tells runs apart; the counter tells apart purchases made in the same millisecond.
std::string PurchaseIdFor(const char* prefix, uint64_t n) {
    return std::string(prefix) + "-" + std::to_string(WallClock().NowUtcMillis()) + "-" + std::to_string(n);
}

} // namespace

std::string_view PurchaseOutcomeName(PurchaseOutcome outcome) {
    size_t i = size_t(outcome);
    return i < std::size(kOutcomeNames) ? kOutcomeNames[i] : "unknown";
}

void UnavailablePurchaseStore::Buy(const PurchaseProduct&, std::function<void(PurchaseAnswer)> answer) {
    if (answer)
        answer({PurchaseOutcome::unavailable, {}});
}

void ScriptedPurchaseStore::SetScript(std::vector<Entry> entries) {
    m_script.assign(entries.begin(), entries.end());
}

std::optional<std::string> ScriptedPurchaseStore::LoadScript(std::string_view json) {
    nlohmann::json doc = ParseOutsideJson(json);
    if (!doc.is_array())
        return "the purchase script is not a JSON list";
    std::vector<Entry> entries;
    for (const auto& e : doc) {
        std::optional<Entry> entry;
        // The index of the matching name becomes the Entry: "silent" is at 4, so Entry(4). An
        // element that is not text matches nothing and is refused below.
        for (size_t i = 0; i < std::size(kEntryNames); ++i)
            if (e.is_string() && e.get_ref<const std::string&>() == kEntryNames[i])
                entry = Entry(i);
        if (!entry)
            return "unknown purchase outcome in the script: " + e.dump();
        entries.push_back(*entry);
    }
    // Reached after the whole list was read, so a bad entry leaves the old script in place.
    SetScript(std::move(entries));
    return std::nullopt;
}

void ScriptedPurchaseStore::Buy(const PurchaseProduct& product, std::function<void(PurchaseAnswer)> answer) {
    Entry entry = Entry::succeeded;
    if (!m_script.empty()) {
        entry = m_script.front();
        m_script.pop_front();
    }
    EventLog::Record("service_call", {{"service", "PurchaseStore"},
                                      {"call", "Buy"},
                                      {"product", product.id},
                                      {"script", kEntryNames[size_t(entry)]}});
    if (entry == Entry::silent || !answer)
        return;
    PurchaseAnswer a;
    switch (entry) {
    case Entry::succeeded:
    case Entry::succeededTwice:
        // The id is made once, so both answers of succeededTwice carry the same one and the caller
        // can spot the repeat.
        a = {PurchaseOutcome::succeeded, PurchaseIdFor("scripted", ++m_count)};
        break;
    case Entry::failed:
        a.outcome = PurchaseOutcome::failed;
        break;
    case Entry::cancelled:
        a.outcome = PurchaseOutcome::cancelled;
        break;
    default:
        a.outcome = PurchaseOutcome::unavailable;
        break;
    }
    const int times = entry == Entry::succeededTwice ? 2 : 1;
    // Posting lets Buy return before the answer runs. The lambda holds copies, so it does not need
    // this store to be alive by then.
    for (int i = 0; i < times; ++i)
        MainThread::Post([answer, a] { answer(a); });
}

void StandInPurchaseStore::Buy(const PurchaseProduct& product, std::function<void(PurchaseAnswer)> answer) {
    if (*m_open) {
        if (answer)
            answer({PurchaseOutcome::failed, {}});
        return;
    }
    *m_open = true;
    // The number is taken before the player chooses, so a cancelled purchase uses one up too: the
    // ids may have gaps.
    const std::string id = PurchaseIdFor("standin", ++m_count);
    // Captures the shared flag and not `this`, so the callback still works if the store is
    // replaced while the screen is up. The flag is cleared before the answer, which may therefore
    // start another purchase.
    StandInPurchaseView::Open(product, [open = m_open, answer, id](bool bought) {
        *open = false;
        if (answer)
            answer(bought ? PurchaseAnswer{PurchaseOutcome::succeeded, id}
                          : PurchaseAnswer{PurchaseOutcome::cancelled, {}});
    });
}

IPurchaseStore& PurchaseStore() {
    auto& store = CurrentStore();
    if (!store)
        store = std::make_unique<UnavailablePurchaseStore>();
    return *store;
}

void SetPurchaseStore(std::unique_ptr<IPurchaseStore> store) {
    CurrentStore() = std::move(store);
}

} // namespace lw
