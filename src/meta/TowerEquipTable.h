#pragma once
// The tower board's lineup: the four slots of the battle's build ring. The
// lineup lives in the player data (GameDatas::towersUsed, "TowersUsed");
// these widgets only show and edit it.
//
// Contract
// - StoredLineup(): the stored lineup padded with -1 (TowerID::none) to
//   kSlots entries, so that every write keeps four slots even when the
//   store held a shorter list or "[]". Extra entries are kept.
// - TowerEquipTable: slot i shows lineup entry i when that tower has a
//   definition, else an empty slot. Set up when it starts and on every
//   TowersUsedChanged. ActivateEquip(t) waits for a slot tap to put t there
//   (every slot highlighted, the mask shown); CloseEquip cancels.
//   ActivateItem(t) marks the first slot holding t.
// - TowerEquipTableItem::Select (tap): with a tower waiting, it goes into
//   this slot (the tower there leaves the lineup), the lineup is stored, the
//   wait ends with the "Success" effect and the tower's sound. Then, if the
//   slot holds a tower, the board selects it. An empty slot tapped without a
//   tower waiting does nothing.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <vector>

namespace lw {

class TowerDatabase;
class TowerEquipTable;
class TowerInventory;
enum class TowerID : int32_t;

class TowerEquipTableItem final : public Component {
public:
    Handle<Image> icon;
    ObjectHandle activeObj;
    ObjectHandle highlightObj;
    ObjectHandle activateObj;
    int index = 0;

    const TowerDatabase* database() const { return m_database; }
    void Setup(const TowerDatabase* tower);
    void Select();
    void Highlight(bool on);
    void Activate(int position);

    static void Reflect(Fields<TowerEquipTableItem>& f) {
        f.Field("icon", &TowerEquipTableItem::icon)
            .Field("activeObj", &TowerEquipTableItem::activeObj)
            .Field("highlightObj", &TowerEquipTableItem::highlightObj)
            .Field("activateObj", &TowerEquipTableItem::activateObj)
            .Field("index", &TowerEquipTableItem::index);
    }

private:
    const TowerDatabase* m_database = nullptr;
};

class TowerEquipTable final : public Component {
public:
    static constexpr int kSlots = 4;

    ObjectHandle maskObj;
    Handle<Text> describeText;
    std::vector<Handle<TowerEquipTableItem>> equipTableItems;
    int towerEquip = -1;

    static std::vector<TowerID> StoredLineup();

    void Setup(const std::vector<TowerID>& lineup);
    void ActivateEquip(TowerID tower);
    void CloseEquip();
    void Highlight(bool on);
    void ActivateItem(TowerID tower);
    TowerInventory* inventory() const;

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<TowerEquipTable>& f) {
        f.Field("maskObj", &TowerEquipTable::maskObj).Field("describeText", &TowerEquipTable::describeText);
    }
};

} // namespace lw
