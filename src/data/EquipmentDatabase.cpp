/*
 * Looks up an equipment kind's texts, computes an item's bonus set and reads a definition from
 * JSON. The member GetAbilities passes its own equipmentID to the static one, which needs no
 * loaded definition. FromJson wraps Read with its own fault list and logs whatever Read collected.
 */
#include "data/EquipmentDatabase.h"

#include "data/IShellServices.h"
#include "platform/Log.h"

namespace lw {

std::string EquipmentDatabase::describe() const {
    return ShellServices().GetText("equipment_describe_" + EnumKeyText(equipmentID));
}

std::string EquipmentDatabase::equipmentName() const {
    return ShellServices().GetText("equipment_name_" + EnumKeyText(equipmentID));
}

EquipmentAbilities EquipmentDatabase::GetAbilities(int rank, int level) const {
    return GetAbilities(equipmentID, rank, level);
}

EquipmentAbilities EquipmentDatabase::GetAbilities(EquipmentID kind, int rank, int level) {
    EquipmentAbilities e;
    // The switch only picks the field and its base; the scaling below it is shared by the kinds.
    float* field = nullptr;
    float base = 0;
    switch (kind) {
    case EquipmentID::armor:
        field = &e.reduceDamageReceived;
        base = 0.01f;
        break;
    case EquipmentID::shoes:
        field = &e.increaseSpeedMovement;
        base = 0.02f;
        break;
    case EquipmentID::energyDrink:
        field = &e.increaseExpAfterBattle;
        base = 0.025f;
        break;
    case EquipmentID::chickenThighs:
        field = &e.increaseDamagePet;
        base = 0.02f;
        break;
    case EquipmentID::greenVegetables:
        field = &e.increaseHpPet;
        base = 0.02f;
        break;
    case EquipmentID::clock:
        field = &e.decreaseTimeRevivalHero;
        base = 0.5f;
        break;
    case EquipmentID::ring:
        field = &e.increaseRatioPreventDamageReceived;
        base = 0.025f;
        break;
    case EquipmentID::skull:
        field = &e.increaseRatioCrit;
        base = 0.02f;
        break;
    case EquipmentID::gold:
        field = &e.increasePecentageGoldFromKillEnemies;
        base = 0.04f;
        break;
    case EquipmentID::stun:
        field = &e.increaseRatioStun;
        base = 0.007f;
        break;
    case EquipmentID::none:
        break;
    }
    // Still null for none and for a number without a case, which leaves the whole set at 0.
    if (field) {
        // Skull at rank 3, level 11: a = 2 and b = 2, so increaseRatioCrit = 2 x (2 x 0.02) =
        // 0.08. Neither argument is clamped here.
        float a = float(rank - 1) * 0.5f + 1.0f;
        float b = float(level - 1) * 0.1f + 1.0f;
        *field = a * (b * base);
    }
    return e;
}

std::optional<EquipmentDatabase> EquipmentDatabase::Read(ContentReader& r) {
    if (!r.IsObject())
        return std::nullopt;
    EquipmentDatabase d;
    if (!r.Require("equipmentID") || !r.ReadEnum("equipmentID", d.equipmentID))
        return std::nullopt;
    if (d.equipmentID == EquipmentID::none) {
        r.Fault("equipmentID", "must name an equipment kind, not none");
        return std::nullopt;
    }
    // The reader's list may already hold faults from before this call, so only its growth from
    // here on counts against this definition.
    size_t before = r.faults().size();
    r.ReadName("icon", d.icon);
    r.ReportUnknownMembers();
    if (r.faults().size() != before)
        return std::nullopt;
    return d;
}

std::optional<EquipmentDatabase> EquipmentDatabase::FromJson(const Json& json) {
    std::vector<ContentFault> faults;
    ContentReader r(json, "equipment definition", faults);
    std::optional<EquipmentDatabase> d = Read(r);
    for (const ContentFault& f : faults)
        LW_LOG_ERROR(f.Text());
    return d;
}

} // namespace lw
