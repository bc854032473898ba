/*
 * Builds item definitions from content and answers stock questions about them. The stock itself
 * lives in GameDatas under the itemID, so copies of a definition see the same quantity, and
 * SetQuantity can be const.
 */
#include "data/ItemDatabase.h"

#include "data/ContentTexts.h"
#include "data/GameDatas.h"
#include "platform/Log.h"

#include <algorithm>

namespace lw {

std::string ItemDatabase::itemName() const {
    return ContentTexts::Get(m_itemName);
}

std::string ItemDatabase::describe() const {
    return ContentTexts::Get(ContentTexts::Key("describe_item_{0}", {std::string(EnumName(itemID))}));
}

int ItemDatabase::quantity() const {
    return GameDatas::GetItemQuantity(itemID);
}

void ItemDatabase::SetQuantity(int value) const {
    GameDatas::SetItemQuantity(itemID, value);
}

int ItemDatabase::count() const {
    return std::min(quantity(), maxUsed);
}

int ItemDatabase::countInventory() const {
    std::vector<ItemID> used = GameDatas::itemsUsed();
    int q = quantity();
    // A selected item gives up what count() would carry: with a stock of 5 and maxUsed 3, 2 stay;
    // with a stock of 2, none stay.
    if (std::find(used.begin(), used.end(), itemID) != used.end())
        return q - std::min(q, maxUsed);
    return q;
}

std::optional<ItemDatabase> ItemDatabase::Read(ContentReader& r) {
    if (!r.IsObject())
        return std::nullopt;
    ItemDatabase d;
    if (!r.Require("itemID") || !r.ReadEnum("itemID", d.itemID))
        return std::nullopt;
    // Taken so that faults already in a shared reader do not reject this item. One new fault, even
    // an unknown member, does.
    size_t before = r.faults().size();
    r.ReadText("itemName", d.m_itemName);
    r.ReadName("source", d.source);
    r.ReadName("avatar", d.avatar);
    r.Read("maxUsed", d.maxUsed, 0, 1000);
    r.Read("timeLoad", d.timeLoad, 0, kTimeMax);
    r.ReportUnknownMembers();
    if (r.faults().size() != before)
        return std::nullopt;
    return d;
}

std::optional<ItemDatabase> ItemDatabase::FromJson(const Json& json) {
    std::vector<ContentFault> faults;
    ContentReader r(json, "item definition", faults);
    std::optional<ItemDatabase> d = Read(r);
    // Logged whether or not the read succeeded.
    for (const ContentFault& f : faults)
        LW_LOG_ERROR(f.Text());
    return d;
}

} // namespace lw
