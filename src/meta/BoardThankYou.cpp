/*
 * Shows a one-time gem gift with either a claim or an OK button, depending on the stored claimed
 * flag; Claim pays, sets that flag and refreshes the buttons.
 */
#include "meta/BoardThankYou.h"

#include "data/GameDatas.h"
#include "data/ResourcesData.h"
#include "data/TextIcon.h"
#include "platform/GameObject.h"
#include "platform/PrefStore.h"
#include "shell/GiftGrant.h"

namespace lw {

void BoardThankYou::Setup() {
    if (Text* t = bonusText.Get())
        t->text = "+" + TextIcon::gem + " " + std::to_string(bonus);
    const bool claimed = GameDatas::claimThankYou();
    if (GameObject* o = buttonClaim.Get())
        o->SetActive(!claimed);
    if (GameObject* o = buttonOK.Get())
        o->SetActive(claimed);
}

void BoardThankYou::Claim() {
    const Gift* gem = ResourcesData::GetGift("Gem");
    // A missing gem gift returns before the flag is set, so the claim is not used up.
    if (GameDatas::claimThankYou() || !gem)
        return;
    std::vector<std::unique_ptr<Gift>> gifts;
    gifts.push_back(gem->CloneGift());
    gifts.back()->count = bonus;
    {
        // Flag and gift go into one batch, so they are committed together.
        PrefBatch batch;
        GameDatas::SetClaimThankYou(true);
        GiftGrant::Use(gifts, "thank_you", gameObject(), GiftFlights::GemAndCrystal());
        batch.Commit();
    }
    Setup();
}

} // namespace lw
