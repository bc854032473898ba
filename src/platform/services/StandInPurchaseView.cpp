#include "platform/services/StandInPurchaseView.h"

#include "platform/Engine.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace lw {
namespace {

void StandInStoreAnchor(GameObject* o, Vector2 min, Vector2 max, Vector2 position = {}, Vector2 size = {}) {
    auto* rt = o->GetComponent<RectTransform>();
    if (!rt)
        rt = o->AddComponent<RectTransform>();
    rt->anchorMin = min;
    rt->anchorMax = max;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
}

// Texts of the store are the product's own: drawn as they are, never as rich text.
Text* StandInStoreLabel(GameObject* parent, std::string text, float size, Vector2 min, Vector2 max) {
    GameObject* o = CreateObject("Text", parent);
    StandInStoreAnchor(o, min, max);
    auto* t = o->AddComponent<Text>();
    t->text = std::move(text);
    t->fontSize = size;
    t->alignment = TextAnchor::MiddleCenter;
    t->richText = false;
    t->raycastTarget = false;
    return t;
}

} // namespace

StandInPurchaseView* StandInPurchaseView::Open(const PurchaseProduct& product, std::function<void(bool)> ended,
                                               std::shared_ptr<bool> open) {
    GameObject* o = CreateObject(kObjectName);
    DontDestroyOnLoad(o);
    auto* view = o->AddComponent<StandInPurchaseView>();
    view->m_onEnded = std::move(ended);
    view->m_open = std::move(open);
    if (view->m_open)
        *view->m_open = true;
    view->Build(product);
    EventLog::Record("stand_in_store", {{"call", "Open"}, {"product", product.id}});
    return view;
}

void StandInPurchaseView::Build(const PurchaseProduct& product) {
    GameObject* root = gameObject();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kSortingOrder;
    StandInStoreAnchor(root, {0, 0}, {1, 1});

    GameObject* backdrop = CreateObject("Backdrop", root);
    StandInStoreAnchor(backdrop, {0, 0}, {1, 1});
    auto* shade = backdrop->AddComponent<Image>();
    shade->color = {0.06f, 0.07f, 0.1f, 0.96f};
    shade->raycastTarget = true;

    StandInStoreLabel(root, "Stand-in store", 40, {0, 0.72f}, {1, 0.86f});
    StandInStoreLabel(root, product.title, 48, {0, 0.52f}, {1, 0.68f});
    StandInStoreLabel(root, product.priceText, 40, {0, 0.40f}, {1, 0.52f});

    Handle<StandInPurchaseView> self(this);
    struct Choice {
        const char* name;
        float x;
        bool buy;
    };
    for (const Choice& c : {Choice{"Buy", -160, true}, Choice{"Cancel", 160, false}}) {
        GameObject* button = CreateObject(c.name, root);
        StandInStoreAnchor(button, {0.5f, 0.25f}, {0.5f, 0.25f}, {c.x, 0}, {240, 80});
        auto* plate = button->AddComponent<Image>();
        plate->color = c.buy ? Color{0.35f, 0.75f, 0.35f, 1} : Color{0.85f, 0.85f, 0.85f, 1};
        button->AddComponent<Button>()->onClick.AddListener([self, buy = c.buy] {
            if (StandInPurchaseView* v = self.Get())
                buy ? v->Buy() : v->Cancel();
        });
        StandInStoreLabel(button, c.name, 32, {0, 0}, {1, 1})->color = {0.1f, 0.1f, 0.1f, 1};
    }
}

void StandInPurchaseView::End(bool bought) {
    if (m_ended)
        return;
    m_ended = true;
    EventLog::Record("stand_in_store", {{"call", bought ? "Buy" : "Cancel"}});
    std::function<void(bool)> ended = std::move(m_onEnded);
    m_onEnded = nullptr;
    if (m_open)
        *m_open = false;
    Destroy(gameObject());
    if (ended)
        ended(bought);
}

void StandInPurchaseView::OnDestroy() {
    // Gone without an answer (the engine closing): the caller's bound answers for it.
    if (m_open)
        *m_open = false;
}

} // namespace lw
