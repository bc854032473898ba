#pragma once
// The game's side of real-money purchases: every purchase counts exactly
// once and grants what was bought exactly once, whatever the store does.
//
// Contract
// - RegisterProduct names a product and its grant. The grant makes its
//   store writes only (it runs inside the grant's batch) and may run at a
//   later start than the purchase.
// - Purchase(product, onResult) answers exactly once, on the frame loop:
//   the store's outcome; failed when the store has not answered within
//   kAnswerBoundSeconds of real time, when the product is unknown, when no
//   manager is running, or for a success without a usable purchase id.
//   Each answer is in the event log: "purchase" {"product", "outcome"}.
// - A success is stored ("PurchaseOwed<id>" = product) before its grant;
//   the grant's writes, the removal of that record and the mark
//   "PurchaseGranted<id>" land in one store commit, then "purchase_granted"
//   {"product", "purchase"} is recorded. A commit that fails leaves the
//   record owed. Owed records are granted when the manager starts (the game
//   was killed between the two), once their product is registered.
// - A repeated answer for a purchase id already granted or owed grants
//   nothing more. A store answer that comes after its call was answered
//   (late, or a second answer) never calls onResult again; a late success
//   that was never granted is still granted once, since it was paid.
// - One persistent object, "Purchase-System", made after the first scene
//   loads (InstallMetaServices); frame loop only.

#include "platform/Component.h"
#include "platform/services/PurchaseStore.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace lw {

class PurchaseManager final : public Component {
public:
    static constexpr const char* kObjectName = "Purchase-System";
    static constexpr double kAnswerBoundSeconds = 120;
    static constexpr const char* kOwedPrefix = "PurchaseOwed";
    static constexpr const char* kGrantedPrefix = "PurchaseGranted";

    static PurchaseManager* Instance();
    static void CreateInstance();

    static void RegisterProduct(PurchaseProduct product, std::function<void()> grant);
    static void ClearProducts();
    // The registered product of that id, or null.
    static const PurchaseProduct* Product(std::string_view productId);

    static void Purchase(std::string_view productId, std::function<void(PurchaseOutcome)> onResult);

    // Grants every owed purchase whose product is registered.
    void GrantOwed();
    // Calls still waiting for the store.
    size_t pending() const { return m_pending.size(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Pending {
        std::string productId;
        std::function<void(PurchaseOutcome)> onResult;
        double deadline = 0;
    };

    void Ask(std::string_view productId, std::function<void(PurchaseOutcome)> onResult);
    void OnAnswer(uint64_t request, const std::string& productId, const PurchaseAnswer& answer);
    // Stores and grants a success unless its id is known; false for an unusable id.
    bool Settle(const std::string& productId, const std::string& purchaseId);
    void Grant(const std::string& productId, const std::string& purchaseId);

    std::map<uint64_t, Pending> m_pending;
    uint64_t m_nextRequest = 0;
};

} // namespace lw
