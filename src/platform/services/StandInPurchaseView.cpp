#include "platform/services/StandInPurchaseView.h"

#include "platform/Engine.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/StandInScreen.h"
#include "platform/ui/Text.h"

namespace lw {
StandInPurchaseView* StandInPurchaseView::Open(const PurchaseProduct& product, std::function<void(bool)> ended,
                                               std::shared_ptr<bool> open) {
    GameObject* o = CreateObject(kObjectName);
    // Keeps the screen up across a scene change, so a purchase in progress can still be answered.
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
    StandInScreen::Cover(root, kSortingOrder, {0.06f, 0.07f, 0.1f, 0.96f});
    struct Line {
        const char* name;
        std::string text;
        float size;
        float bottom, top;
    };
    // The last two numbers are the bottom and top anchors, as shares of the parent's height: the
    // price takes 0.40 to 0.52, right below the product.
    for (const Line& line :
         {Line{"Title", "Stand-in store", 40, 0.72f, 0.86f}, Line{"Product", product.title, 48, 0.52f, 0.68f},
          Line{"Price", product.priceText, 40, 0.40f, 0.52f}}) {
        GameObject* o = CreateObject(line.name, root);
        StandInScreen::Anchor(o, {0, line.bottom}, {1, line.top});
        StandInScreen::Label(o, "Text", line.text, line.size);
    }

    // The listeners hold a handle and not a bare pointer, so a press that comes after the view is
    // gone finds null and does nothing.
    Handle<StandInPurchaseView> self(this);
    struct Choice {
        const char* name;
        float x;
        bool buy;
    };
    for (const Choice& c : {Choice{"Buy", -160, true}, Choice{"Cancel", 160, false}}) {
        GameObject* button = CreateObject(c.name, root);
        StandInScreen::Anchor(button, {0.5f, 0.25f}, {0.5f, 0.25f}, {c.x, 0}, {240, 80});
        auto* plate = button->AddComponent<Image>();
        plate->color = c.buy ? Color{0.35f, 0.75f, 0.35f, 1} : Color{0.85f, 0.85f, 0.85f, 1};
        button->AddComponent<Button>()->onClick.AddListener([self, buy = c.buy] {
            if (StandInPurchaseView* v = self.Get())
                buy ? v->Buy() : v->Cancel();
        });
        StandInScreen::Label(button, "Text", c.name, 32)->color = {0.1f, 0.1f, 0.1f, 1};
    }
}

void StandInPurchaseView::End(bool bought) {
    // The first choice counts; a second press before the object is gone is ignored.
    if (m_ended)
        return;
    m_ended = true;
    EventLog::Record("stand_in_store", {{"call", bought ? "Buy" : "Cancel"}});
    // Moved into a local so the call at the end needs nothing from the view, whose object has been
    // passed to Destroy by then. The flag is also cleared first, so the callback sees the screen
    // as closed.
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
