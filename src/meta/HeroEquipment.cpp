/*
 * Shows the equipment of one hero: a sorted list, an info panel for the selected item and a table
 * of the worn ones. Items are passed around by key, and the record is read again from HeroDatabase
 * whenever it is needed, since it may have changed or gone. Equip, remove and upgrade act on the
 * hero only; the views redraw when HeroEquipmentChanged arrives with that hero's id. The paid
 * raise to the top level goes through a stored hero and key pair, which the grant function reads
 * back.
 */
#include "meta/HeroEquipment.h"

#include "shell/Board_UIs.h"

#include "data/EquipmentDatabase.h"
#include "data/EventDispatcher.h"
#include "data/GameDatas.h"
#include "data/GamePurchaser.h"
#include "data/HeroDatabase.h"
#include "data/JsonParse.h"
#include "data/ResourcesData.h"
#include "data/SavePrefs.h"
#include "data/TextIcon.h"
#include "meta/BoardEquipmentUnlocked.h"
#include "meta/ChildHandles.h"
#include "meta/OverlayPurchase.h"
#include "meta/PurchaseManager.h"
#include "meta/ShowObject.h"
#include "platform/GameObject.h"
#include "platform/ui/UIMethods.h"
#include "shell/GameScenes.h"
#include "shell/IBoardHero.h"
#include "shell/LanguageManager.h"
#include "shell/PoolingObject.h"

#include <algorithm>
#include <string>

namespace lw {
namespace {

// Holds the item being bought as a JSON array of hero id and item key, such as [7,12]. UpgradeMax
// writes it and the grant reads it, because the product itself names no item.
constexpr const char* kHeroEquipmentOfferKey = "EquipmentOfferLevelMax";

// Raises the stored item once its purchase is granted. It uses only the stored pair, so the info
// panel may be closed or showing another item by then.
void HeroEquipmentGrantLevelMax() {
    const std::optional<std::vector<int>> target =
        JsonParse::FromJson<std::vector<int>>(SavePrefs::GetString(kHeroEquipmentOfferKey, ""));
    if (!target || target->size() != 2) {
        LW_LOG_WARN("top-level equipment offer without a stored item; nothing raised");
        return;
    }
    const HeroDatabase* hero = ResourcesData::GetHeroDatabase(HeroID((*target)[0]));
    const int key = (*target)[1];
    // The item can disappear between the purchase and the grant, so its key is checked against the
    // hero's present items.
    if (!hero || hero->GetEquipments().count(key) == 0) {
        LW_LOG_WARN("top-level equipment offer: the item is gone; nothing raised");
        return;
    }
    hero->SetLevelEquipment(key, 30);
}

} // namespace

// Orders by equipment id, then rank, then level, all ascending: (id 2, rank 0), (id 1, rank 3),
// (id 1, rank 1) becomes (1, 1), (1, 3), (2, 0). The stable sort leaves equal items in the order
// the hero's collection gave them.
std::vector<std::pair<int, EquipmentRecord>> SortedEquipments(const HeroDatabase& hero) {
    const HeroEquipments items = hero.GetEquipments();
    std::vector<std::pair<int, EquipmentRecord>> sorted(items.begin(), items.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        const EquipmentRecord& x = a.second;
        const EquipmentRecord& y = b.second;
        if (x.equipmentID != y.equipmentID)
            return int(x.equipmentID) < int(y.equipmentID);
        if (x.rank != y.rank)
            return x.rank < y.rank;
        return x.level < y.level;
    });
    return sorted;
}

void HeroEquipmentInventoryItem::Awake() {
    preview = Handle<EquipmentPreview>(gameObject()->GetComponent<EquipmentPreview>());
}

// The key was put into the preview by HeroEquipment::Setup. The panel is searched for upwards, so
// the cell has to sit below it.
void HeroEquipmentInventoryItem::Select() {
    const EquipmentPreview* p = preview.Get();
    if (HeroEquipment* panel = gameObject()->GetComponentInParent<HeroEquipment>(true); panel && p)
        panel->ShowInfomationEquipment(p->equipment.first);
}

void HeroEquipment::Start() {
    // Guards against adding the listener twice.
    if (m_listening)
        return;
    m_listening = true;
    EventDispatcher::AddEvent(
        EventID::HeroEquipmentChanged,
        [self = Handle<HeroEquipment>(this)](const std::any& argument) {
            HeroEquipment* panel = self.Get();
            // The pointer form of any_cast gives null for an argument of another type instead of
            // throwing, and such an event is ignored.
            const HeroID* id = std::any_cast<HeroID>(&argument);
            if (!panel || !panel->database || !id || *id != panel->database->heroID)
                return;
            // The list is rebuilt first, because ShowInfomationEquipment looks in the new previews
            // to tell whether the shown item still exists.
            panel->Setup(panel->database);
            HeroEquipmentInfomation* info = panel->equipmentInfomation.Get();
            if (info && info->gameObject()->activeSelf())
                panel->ShowInfomationEquipment(panel->idShowing);
        },
        this);
}

void HeroEquipment::Setup(const HeroDatabase* hero) {
    database = hero;
    // Old cells are hidden and the key map emptied first, so items that are gone leave neither a
    // cell nor a key behind.
    for (const ObjectHandle& h : equipmentObjs)
        if (GameObject* o = h.Get())
            o->SetActive(false);
    previews.clear();
    GameObject* source = equipmentItemSource.Get();
    // A null hero is treated like one without items: no cells, the empty notice on and the smithy
    // button off.
    const std::vector<std::pair<int, EquipmentRecord>> items =
        hero ? SortedEquipments(*hero) : std::vector<std::pair<int, EquipmentRecord>>{};
    for (const auto& [key, item] : items) {
        GameObject* cell = source ? PoolingObject::LookUpFromPool(equipmentObjs, source) : nullptr;
        if (!cell)
            break;
        cell->SetParent(equipmentItemParent.Get(), false);
        cell->transform().SetLocalScale({1, 1, 1});
        // The grid's layout places the cell. It rewrites positions only when its
        // arrangement changes, so a position reset here would stick.
        if (EquipmentPreview* p = cell->GetComponent<EquipmentPreview>()) {
            p->Setup(key, item);
            previews[key] = Handle<EquipmentPreview>(p);
        }
    }
    ShowObject(noticeNoEquipment, items.empty());
    ShowObject(buttonSmithy, !items.empty());
    NoticeEquipment();
}

// The notice is for a hero who owns equipment but wears none; one worn item is enough to turn it
// off.
void HeroEquipment::NoticeEquipment() {
    const HeroDatabase* hero = database;
    ShowObject(noticeObj, hero && !hero->GetEquipments().empty() && hero->countEquipmentUsed() == 0);
}

void HeroEquipment::ShowInfomationEquipment(int key) {
    HeroEquipmentInfomation* info = equipmentInfomation.Get();
    if (!info)
        return;
    idShowing = key;
    // The item may have gone (merged away, or changed under the open panel): the panel closes.
    if (!database || previews.count(key) == 0) {
        info->Close();
        return;
    }
    // Show reads the record again by key, so calling this for the key already shown refreshes the
    // panel.
    info->Show(database, key);
}

void HeroEquipment::ShowSmithy() {
    if (HeroEquipmentSmithy* smithy = equipmentSmithy.Get(); smithy && database)
        smithy->Show(database);
}

// The result points into the map the caller passes in, so that map must live as long as the
// pointer is used. A null result covers both no hero and an unknown key, so callers with a record
// may use hero without a test.
const EquipmentRecord* HeroEquipmentInfomation::Item(HeroEquipments& items) const {
    if (!hero)
        return nullptr;
    items = hero->GetEquipments();
    const auto it = items.find(key);
    return it == items.end() ? nullptr : &it->second;
}

// Clearing the key as well as hiding the panel leaves no item selected for the button methods.
void HeroEquipmentInfomation::Close() {
    gameObject()->SetActive(false);
    key = -1;
}

void HeroEquipmentInfomation::Show(const HeroDatabase* shownHero, int itemKey) {
    // Both fields are set before Item is called, because it looks up through them.
    hero = shownHero;
    key = itemKey;
    HeroEquipments items;
    const EquipmentRecord* item = Item(items);
    if (!item) {
        Close();
        return;
    }
    gameObject()->SetActive(true);
    if (EquipmentPreview* p = preview.Get())
        p->Setup(key, *item);
    const EquipmentDatabase* kind = ResourcesData::GetEquipmentDatabase(item->equipmentID);
    // An item whose kind has no definition is still shown, with 30 as its top level and empty
    // description and properties.
    const int levelMax = kind ? kind->levelMax() : 30;
    if (Text* t = levelText.Get())
        t->text =
            LanguageManager::GetTextFormat("equipment_level", {std::to_string(item->level), std::to_string(levelMax)});
    if (Text* t = describeText.Get())
        t->text = kind ? kind->describe() : "";
    // Upgrade charges by the same formula, so the two must change together. A level 1 item costs
    // 46 crystals and a level 10 item 100.
    if (Text* t = priceUpgradeText.Get())
        t->text = TextIcon::crystal + " " + std::to_string(6 * item->level + 40);
    if (Text* t = propertiesText.Get())
        t->text = kind ? kind->GetAbilities(item->rank, item->level).GetDescribesParagraph() : "";
    // Equip is offered only while a place is free; an item already worn gets the remove button
    // instead.
    ShowObject(buttonEquip, !item->used && hero->countEquipmentUsed() < kMaxEquipment);
    ShowObject(buttonRemove, item->used);
    ShowObject(buttonUpgrade, item->level < levelMax);
    ShowObject(buttonUpgradeMax, item->level < levelMax);
}

// Tests the state again at the tap, because the button shows only what was true at the last Show.
void HeroEquipmentInfomation::Equip() {
    HeroEquipments items;
    const EquipmentRecord* item = Item(items);
    if (item && !item->used && hero->countEquipmentUsed() < kMaxEquipment)
        hero->UseEquipment(key);
}

void HeroEquipmentInfomation::Remove() {
    HeroEquipments items;
    if (const EquipmentRecord* item = Item(items); item && item->used)
        hero->UnUseEquipment(key);
}

void HeroEquipmentInfomation::Upgrade() {
    HeroEquipments items;
    const EquipmentRecord* item = Item(items);
    if (!item || item->level >= 30)
        return;
    // The hero and key are copied into the callback, so the paid item is the one raised even if
    // the panel shows another when it runs.
    const HeroDatabase* paying = hero;
    const int paidKey = key;
    const int level = item->level;
    GamePurchaser::UseCrystal(6 * level + 40, [paying, paidKey] { paying->UpgradeLevelEquipment(paidKey); });
}

void HeroEquipmentInfomation::UpgradeMax() {
    HeroEquipments items;
    const EquipmentRecord* item = Item(items);
    // The item under way keeps its stored record until the store answers.
    if (!item || item->level >= 30 || OverlayPurchase::Buying(kProductLevelMax))
        return;
    // Stored before the purchase starts, because the grant can learn its item only from this
    // record.
    SavePrefs::SetString(kHeroEquipmentOfferKey, JsonParse::ToJson(std::vector<int>{int(hero->heroID), key}));
    OverlayPurchase::Start(kProductLevelMax);
}

// Collects the previews once, switched-off ones included; their tree order becomes the slot order.
void HeroEquipmentUsedTable::Awake() {
    previews = ChildHandles<EquipmentPreview>(*gameObject());
}

void HeroEquipmentUsedTable::Start() {
    EventDispatcher::AddEvent(
        EventID::HeroEquipmentChanged,
        [self = Handle<HeroEquipmentUsedTable>(this)](const std::any& argument) {
            HeroEquipmentUsedTable* table = self.Get();
            const HeroID* id = std::any_cast<HeroID>(&argument);
            // Only a change to the hero shown here causes a redraw.
            if (table && table->database && id && *id == table->database->heroID)
                table->Setup(table->database);
        },
        this);
}

void HeroEquipmentUsedTable::Setup(const HeroDatabase* hero) {
    database = hero;
    // Counts worn items, not all items: if keys 3, 5 and 9 come in that order and only 5 and 9 are
    // worn, they fill slots 0 and 1. Worn items beyond the last preview are not shown.
    size_t slot = 0;
    for (const Handle<EquipmentPreview>& h : previews)
        if (EquipmentPreview* p = h.Get())
            p->gameObject()->SetActive(false);
    if (!hero)
        return;
    for (const auto& [key, item] : hero->GetEquipments()) {
        if (!item.used)
            continue;
        if (slot >= previews.size())
            break;
        if (EquipmentPreview* p = previews[slot].Get()) {
            p->gameObject()->SetActive(true);
            p->Setup(key, item);
        }
        // The slot moves on even when its preview is gone, so later items use the next one.
        ++slot;
    }
}

void HeroEquipmentUsedTable::Show() {
    if (IBoardHero* board = gameObject()->GetComponentInParent<IBoardHero>(true))
        board->SelectTab(3);
}

// Changes the tab before opening the info panel. Without an IBoardHero above it the tab step is
// skipped and the info still opens.
void HeroEquipmentUsedTableItem::Select() {
    if (IBoardHero* board = gameObject()->GetComponentInParent<IBoardHero>(true))
        board->SelectTabEquipment();
    const EquipmentPreview* p = gameObject()->GetComponent<EquipmentPreview>();
    if (HeroEquipment* panel = heroEquipment.Get(); panel && p)
        panel->ShowInfomationEquipment(p->equipment.first);
}

// Opens the board for a given hero; a null hero opens nothing.
void BoardHeroEquipment::OpenFor(const HeroDatabase* hero) {
    Board_UIs* boards = Board_UIs::Instance();
    if (!boards || !hero)
        return;
    boards->OpenBoard("BoardHeroEquipment");
    GameObject* board = boards->GetBoard("BoardHeroEquipment");
    HeroEquipment* panel = board ? board->GetComponent<HeroEquipment>() : nullptr;
    if (!panel)
        return;
    // Set after the board is opened, so this hero replaces the one shown before or chosen by
    // OnBegin. The worn table keeps its own hero and has to be set as well.
    panel->Setup(hero);
    if (HeroEquipmentUsedTable* worn = board->GetComponentInChildren<HeroEquipmentUsedTable>(true))
        worn->Setup(hero);
}

void BoardHeroEquipment::OnBegin() {
    HeroEquipment* panel = gameObject()->GetComponent<HeroEquipment>();
    // A panel that already has a hero keeps it, so the default below is chosen only once.
    if (!panel || panel->database)
        return;
    const HeroDatabase* hero = nullptr;
    // Takes the first team member with a definition. An unknown id sets hero back to null and the
    // search goes on, so null after the loop means none was found.
    for (HeroID id : GameDatas::heroesUsed())
        if ((hero = ResourcesData::GetHeroDatabase(id)))
            break;
    // Without a usable team, the first hero in the content is taken; with no heroes at all, null
    // goes on to Setup, which shows an empty panel.
    if (!hero && !ResourcesData::GetHeroDatabases().empty())
        hero = ResourcesData::GetHeroDatabases().front().get();
    panel->Setup(hero);
    if (HeroEquipmentUsedTable* worn = gameObject()->GetComponentInChildren<HeroEquipmentUsedTable>(true))
        worn->Setup(hero);
}

// Makes the whole equipment board available by name, the smithy and the unlock popup included:
// component types first, then their button methods, then the menu parts built from those
// templates.
void BoardHeroEquipment::Register() {
    ComponentRegistry::Register<BoardHeroEquipment>("BoardHeroEquipment");
    ComponentRegistry::Register<HeroEquipment>("HeroEquipment");
    ComponentRegistry::Register<HeroEquipmentInventoryItem>("HeroEquipmentInventoryItem");
    ComponentRegistry::Register<HeroEquipmentInfomation>("HeroEquipmentInfomation");
    ComponentRegistry::Register<HeroEquipmentUsedTable>("HeroEquipmentUsedTable");
    ComponentRegistry::Register<HeroEquipmentUsedTableItem>("HeroEquipmentUsedTableItem");
    ComponentRegistry::Register<HeroEquipmentSmithy>("HeroEquipmentSmithy");
    ComponentRegistry::Register<HeroEquipmentSmithyItem>("HeroEquipmentSmithyItem");
    ComponentRegistry::Register<HeroEquipmentSmithyUsingItem>("HeroEquipmentSmithyUsingItem");
    ComponentRegistry::Register<BoardEquipmentUnlocked>("BoardEquipmentUnlocked");

    UIMethods::Register<BoardHeroEquipment>("Close", &BoardHeroEquipment::Close);
    UIMethods::Register<HeroEquipment>("ShowSmithy", &HeroEquipment::ShowSmithy);
    UIMethods::Register<HeroEquipmentInventoryItem>("Select", &HeroEquipmentInventoryItem::Select);
    UIMethods::Register<HeroEquipmentInfomation>("Close", &HeroEquipmentInfomation::Close);
    UIMethods::Register<HeroEquipmentInfomation>("Equip", &HeroEquipmentInfomation::Equip);
    UIMethods::Register<HeroEquipmentInfomation>("Remove", &HeroEquipmentInfomation::Remove);
    UIMethods::Register<HeroEquipmentInfomation>("Upgrade", &HeroEquipmentInfomation::Upgrade);
    UIMethods::Register<HeroEquipmentInfomation>("UpgradeMax", &HeroEquipmentInfomation::UpgradeMax);
    UIMethods::Register<HeroEquipmentUsedTable>("Show", &HeroEquipmentUsedTable::Show);
    UIMethods::Register<HeroEquipmentUsedTableItem>("Select", &HeroEquipmentUsedTableItem::Select);
    UIMethods::Register<HeroEquipmentSmithy>("Close", &HeroEquipmentSmithy::Close);
    UIMethods::Register<HeroEquipmentSmithy>("Upgrade", &HeroEquipmentSmithy::Upgrade);
    UIMethods::Register<HeroEquipmentSmithy>("UpgradeMax", &HeroEquipmentSmithy::UpgradeMax);
    UIMethods::Register<HeroEquipmentSmithyItem>("Select", &HeroEquipmentSmithyItem::Select);
    UIMethods::Register<HeroEquipmentSmithyUsingItem>("Select", &HeroEquipmentSmithyUsingItem::Select);
    UIMethods::Register<BoardEquipmentUnlocked>("Close", &BoardEquipmentUnlocked::Close);

    AddMenuPart("Canvas/Boards", HeroEquipment::kTemplate, "BoardHeroEquipment", false);
    AddPopupPart("shell/BoardEquipmentUnlocked", BoardEquipmentUnlocked::kName);
}

// Links the product id that UpgradeMax buys to the function that raises the item; both must use
// kProductLevelMax for the grant to reach the stored item.
void HeroEquipmentInfomation::RegisterProduct() {
    PurchaseManager::RegisterProduct({kProductLevelMax, "Equipment to the top level", "$0.99"},
                                     &HeroEquipmentGrantLevelMax);
}

} // namespace lw
