#pragma once
// Two ways the menu's components wire themselves, each through a handle to
// the component, so that a late event or purchase answer never reaches one
// that is gone.
//
// - SetupOnEvents(owner, &T::Setup, ids): runs the member on the owner
//   each time one of the events is posted (the bus forgets the listeners
//   with their owner).
// - BusyPurchase(owner, &T::m_buying, product, &T::OnBought): buys the
//   product under the busy overlay; the owner's flag keeps further taps out
//   until the store answers; the member (if any) runs on the owner after a
//   success. The grant itself is the product's (PurchaseManager).
// Frame loop only.

#include "data/EventDispatcher.h"
#include "meta/PurchaseManager.h"
#include "platform/Handle.h"
#include "shell/GameLayout.h"

#include <any>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

template <class T> void SetupOnEvents(T* owner, void (T::*setup)(), const std::vector<EventID>& events) {
    Handle<T> self(owner);
    for (EventID id : events)
        EventDispatcher::AddEvent(
            id,
            [self, setup](const std::any&) {
                if (T* o = self.Get())
                    (o->*setup)();
            },
            owner);
}

template <class T>
void BusyPurchase(T* owner, bool T::*buying, std::string_view product, void (T::*onBought)() = nullptr) {
    if (owner->*buying)
        return;
    owner->*buying = true;
    GameLayout::ShowProcess(true);
    Handle<T> self(owner);
    PurchaseManager::Purchase(product, [self, buying, onBought](PurchaseOutcome outcome) {
        GameLayout::ShowProcess(false);
        T* o = self.Get();
        if (!o)
            return;
        o->*buying = false;
        if (outcome == PurchaseOutcome::succeeded && onBought)
            (o->*onBought)();
    });
}

} // namespace lw
