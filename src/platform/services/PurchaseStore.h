#pragma once
// The store that takes the player's real-money purchases: the platform's
// side of a purchase. The game's side (PurchaseManager) makes each answer
// count exactly once, bounds the wait and grants what was bought.
//
// Contract of a store
// - Buy(product, answer) asks the store to sell `product`. A store should
//   answer once, on the frame loop (possibly inside the call), but the
//   caller trusts none of that: an answer may come late, twice or never.
// - A succeeded answer carries the store's purchase id, unique to that
//   purchase across runs; other answers carry none.
// - Frame loop only.
//
// Stores here:
// - UnavailablePurchaseStore: answers unavailable at once (builds without a
//   store; the stand-in that PurchaseStore() gives until one is installed).
// - ScriptedPurchaseStore: headless runs and tests; a script decides each
//   answer.
// - StandInPurchaseStore: windowed developer runs; a screen names the
//   product and its price text and offers Buy and Cancel.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

enum class PurchaseOutcome { succeeded = 0, failed = 1, cancelled = 2, unavailable = 3 };

std::string_view PurchaseOutcomeName(PurchaseOutcome outcome);

struct PurchaseAnswer {
    PurchaseOutcome outcome = PurchaseOutcome::failed;
    // The store's id of a succeeded purchase; empty otherwise.
    std::string purchaseId;
};

struct PurchaseProduct {
    // The product's id in the store ("removeAds").
    std::string id;
    // What the store screen calls it and its price as a text ("Remove ads", "$2.99").
    std::string title;
    std::string priceText;
};

class IPurchaseStore {
public:
    virtual ~IPurchaseStore() = default;
    virtual void Buy(const PurchaseProduct& product, std::function<void(PurchaseAnswer)> answer) = 0;
};

class UnavailablePurchaseStore final : public IPurchaseStore {
public:
    void Buy(const PurchaseProduct& product, std::function<void(PurchaseAnswer)> answer) override;
};

// Each Buy takes the next entry of the script; once it is used up every
// purchase succeeds. Entries: "succeeded", "failed", "cancelled",
// "unavailable", "silent" (never answers) and "succeededTwice" (the same
// success answered twice, as a faulty store might). Answers come on the next
// frame (MainThread). A succeeded answer's id is "scripted-<unix ms>-<n>", so
// no two runs share one.
class ScriptedPurchaseStore final : public IPurchaseStore {
public:
    enum class Entry { succeeded, failed, cancelled, unavailable, silent, succeededTwice };

    void SetScript(std::vector<Entry> entries);
    // The script as JSON text: a list of entry names. Why it is refused, or
    // none (nothing changes when refused).
    [[nodiscard]] std::optional<std::string> LoadScript(std::string_view json);

    void Buy(const PurchaseProduct& product, std::function<void(PurchaseAnswer)> answer) override;

private:
    std::deque<Entry> m_script;
    uint64_t m_count = 0;
};

// The window's stand-in store screen (StandInPurchaseView): Buy answers
// succeeded with id "standin-<unix ms>-<n>", Cancel answers cancelled. A
// second purchase while the screen is up answers failed at once.
class StandInPurchaseStore final : public IPurchaseStore {
public:
    void Buy(const PurchaseProduct& product, std::function<void(PurchaseAnswer)> answer) override;

private:
    uint64_t m_count = 0;
    std::shared_ptr<bool> m_open = std::make_shared<bool>(false);
};

IPurchaseStore& PurchaseStore();
// Installs the store (null: the unavailable stand-in).
void SetPurchaseStore(std::unique_ptr<IPurchaseStore> store);

} // namespace lw
