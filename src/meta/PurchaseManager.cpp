/*
 * Sells registered products through the platform's store and grants what was paid for, also after
 * a restart. Purchase checks the request, Ask notes it in m_pending and calls the store, and
 * OnAnswer settles the answer and reports the outcome. Settle writes an owed record before Grant
 * runs, Grant replaces it with a granted record, and GrantOwed goes through leftover owed records
 * at start. Products therefore have to be registered before Start, or their owed purchases stay
 * owed.
 */
#include "meta/PurchaseManager.h"

#include "platform/EventLog.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/SceneInstance.h"
#include "platform/Time.h"

#include <vector>

namespace lw {
namespace {

struct ProductEntry {
    PurchaseProduct product;
    std::function<void()> grant;
};

// Built on first use, so registration does not depend on the order of static initialisation.
// std::less<> lets find take a string_view directly.
std::map<std::string, ProductEntry, std::less<>>& Products() {
    static std::map<std::string, ProductEntry, std::less<>> products;
    return products;
}

// A purchase id becomes part of a store key: a store's id of any other shape
// is refused rather than written.
bool UsablePurchaseId(std::string_view id) {
    if (id.empty() || id.size() > 128)
        return false;
    for (char c : id)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
              c == '.'))
            return false;
    return true;
}

std::string OwedKey(std::string_view purchaseId) {
    return PurchaseManager::kOwedPrefix + std::string(purchaseId);
}

std::string GrantedKey(std::string_view purchaseId) {
    return PurchaseManager::kGrantedPrefix + std::string(purchaseId);
}

void RecordOutcome(std::string_view productId, PurchaseOutcome outcome) {
    if (EventLog::Enabled())
        EventLog::Record("purchase", {{"product", productId}, {"outcome", PurchaseOutcomeName(outcome)}});
}

} // namespace

PurchaseManager* PurchaseManager::Instance() {
    return SceneInstance<PurchaseManager>::Get();
}

void PurchaseManager::CreateInstance() {
    SceneInstance<PurchaseManager>::Create(kObjectName);
}

void PurchaseManager::RegisterProduct(PurchaseProduct product, std::function<void()> grant) {
    // Copied first, because product is moved from in the next statement. Registering an id again
    // replaces its entry.
    std::string id = product.id;
    Products()[id] = ProductEntry{std::move(product), std::move(grant)};
}

void PurchaseManager::ClearProducts() {
    Products().clear();
}

const PurchaseProduct* PurchaseManager::Product(std::string_view productId) {
    auto it = Products().find(productId);
    return it == Products().end() ? nullptr : &it->second.product;
}

void PurchaseManager::Purchase(std::string_view productId, std::function<void(PurchaseOutcome)> onResult) {
    PurchaseManager* manager = Instance();
    if (!manager || !Product(productId)) {
        LW_LOG_ERROR("purchase of " + std::string(productId) +
                     (manager ? ": no such product" : ": no purchase manager is running"));
        RecordOutcome(productId, PurchaseOutcome::failed);
        if (onResult)
            onResult(PurchaseOutcome::failed);
        return;
    }
    manager->Ask(productId, std::move(onResult));
}

void PurchaseManager::Ask(std::string_view productId, std::function<void(PurchaseOutcome)> onResult) {
    // Requests are numbered, not keyed by product, so two purchases of one product keep their own
    // callbacks and deadlines.
    const uint64_t request = ++m_nextRequest;
    // Stored before Buy, since a store that answers at once would otherwise find no pending
    // request and the caller would hear nothing.
    m_pending[request] = Pending{std::string(productId), std::move(onResult), Time::realtime() + kAnswerBoundSeconds};
    Handle<PurchaseManager> self(this);
    std::string product(productId);
    PurchaseStore().Buy(*Product(productId), [self, request, product](PurchaseAnswer answer) {
        if (PurchaseManager* m = self.Get())
            m->OnAnswer(request, product, answer);
        else
            LW_LOG_WARN("a purchase answer for " + product + " came after the purchase manager had gone");
    });
}

void PurchaseManager::OnAnswer(uint64_t request, const std::string& productId, const PurchaseAnswer& answer) {
    PurchaseOutcome outcome = answer.outcome;
    // Settled before the request is looked up, so a success that arrives after the time limit is
    // still granted, although its caller was already told it failed.
    if (outcome == PurchaseOutcome::succeeded && !Settle(productId, answer.purchaseId))
        outcome = PurchaseOutcome::failed;
    auto it = m_pending.find(request);
    if (it == m_pending.end()) {
        LW_LOG_WARN("a purchase answer for " + productId + " (" + std::string(PurchaseOutcomeName(answer.outcome)) +
                    ") came after its call was answered; it is not answered again");
        return;
    }
    // The callback is moved out and the entry erased before the call, so a callback may start
    // another purchase.
    std::function<void(PurchaseOutcome)> onResult = std::move(it->second.onResult);
    m_pending.erase(it);
    RecordOutcome(productId, outcome);
    if (onResult)
        onResult(outcome);
}

bool PurchaseManager::Settle(const std::string& productId, const std::string& purchaseId) {
    if (!UsablePurchaseId(purchaseId)) {
        LW_LOG_ERROR("the store's success for " + productId + " has no usable purchase id; nothing is granted");
        return false;
    }
    IPrefStore& prefs = Prefs();
    // Either record means this purchase was seen before. The repeat counts as a success for the
    // caller, and one that is still owed waits for the next start.
    if (prefs.HasKey(GrantedKey(purchaseId)) || prefs.HasKey(OwedKey(purchaseId))) {
        LW_LOG_INFO("purchase " + purchaseId + " of " + productId + " was answered before; nothing more is granted");
        return true;
    }
    // Durable before the grant: a kill from here on grants it at the next start.
    prefs.SetString(OwedKey(purchaseId), productId);
    // If the record cannot be found again, this is only logged and the grant goes ahead.
    if (!prefs.HasKey(OwedKey(purchaseId)))
        LW_LOG_ERROR("purchase " + purchaseId + " of " + productId + " could not be recorded before its grant");
    Grant(productId, purchaseId);
    return true;
}

void PurchaseManager::Grant(const std::string& productId, const std::string& purchaseId) {
    auto it = Products().find(productId);
    if (it == Products().end()) {
        // The owed record stays in place, so a later start with the product registered can grant
        // it.
        LW_LOG_ERROR("purchase " + purchaseId + " is of an unknown product " + productId + "; it stays owed");
        return;
    }
    IPrefStore& prefs = Prefs();
    // What the grant stores and the change from owed to granted belong in one commit: storing only
    // one of them would lose the purchase or grant it twice.
    PrefBatch batch(prefs);
    if (it->second.grant)
        it->second.grant();
    prefs.DeleteKey(OwedKey(purchaseId));
    prefs.SetString(GrantedKey(purchaseId), productId);
    if (!batch.Commit()) {
        LW_LOG_ERROR("the grant of purchase " + purchaseId + " of " + productId +
                     " could not be stored; it is granted at the next start");
        return;
    }
    if (EventLog::Enabled())
        EventLog::Record("purchase_granted", {{"product", productId}, {"purchase", purchaseId}});
}

void PurchaseManager::GrantOwed() {
    const std::string prefix = kOwedPrefix;
    // Collected before anything is granted, because granting adds and deletes keys of the same
    // store.
    std::vector<std::pair<std::string, std::string>> owed;
    for (const std::string& key : Prefs().Keys())
        if (key.starts_with(prefix) && key.size() > prefix.size())
            owed.emplace_back(key.substr(prefix.size()), Prefs().GetString(key));
    for (const auto& [purchaseId, productId] : owed) {
        if (Prefs().HasKey(GrantedKey(purchaseId))) {
            // Granted, and the owed record outlived it: drop the record only.
            Prefs().DeleteKey(OwedKey(purchaseId));
            continue;
        }
        LW_LOG_INFO("granting purchase " + purchaseId + " of " + productId + ", paid before the game last stopped");
        Grant(productId, purchaseId);
    }
}

void PurchaseManager::Awake() {
    SceneInstance<PurchaseManager>::Claim(this);
}

void PurchaseManager::Start() {
    // Only the instance in charge does this; a second manager must not work through the same
    // records.
    if (Instance() == this)
        GrantOwed();
}

void PurchaseManager::Update() {
    if (m_pending.empty())
        return;
    const double now = Time::realtime();
    // Collected first, because erasing inside the loop would invalidate its iterator and a
    // callback may add requests to m_pending.
    std::vector<uint64_t> expired;
    for (const auto& [request, p] : m_pending)
        if (now >= p.deadline)
            expired.push_back(request);
    for (uint64_t request : expired) {
        auto it = m_pending.find(request);
        Pending p = std::move(it->second);
        m_pending.erase(it);
        LW_LOG_WARN("the store gave no answer for " + p.productId + " within " +
                    std::to_string(int(kAnswerBoundSeconds)) + " s; the purchase failed");
        // Only the waiting caller is given up here; nothing is written to the store records, which
        // leaves a late success free to be settled.
        RecordOutcome(p.productId, PurchaseOutcome::failed);
        if (p.onResult)
            p.onResult(PurchaseOutcome::failed);
    }
}

void PurchaseManager::OnDestroy() {
    SceneInstance<PurchaseManager>::Clear(this);
}

} // namespace lw
