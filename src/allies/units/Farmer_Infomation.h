#pragma once
// What the information panel shows of a farmer: its battle item's picture
// (`avatar`), name and localised text, with the farmer's own figures
// (Character_Infomation). Without an item definition the three stay empty.

#include "battle/hud/Character_Infomation.h"
#include "platform/Templates.h"

namespace lw {

class ItemDatabase;

// A definition named in a template by its ItemID ("omen_clara"); null for
// none. Copies share the definition.
template <> struct FieldCodec<const ItemDatabase*> {
    static bool Read(const nlohmann::json& j, const ItemDatabase*& out, const RefMap& refs);
    static void Copy(const ItemDatabase*& d, const ItemDatabase* const& s, const RefMap&) { d = s; }
};

class Farmer_Infomation : public Character_Infomation {
public:
    const ItemDatabase* database = nullptr;

    CharacterInfo GetInformation() const override;

    static void Reflect(Fields<Farmer_Infomation>& f) { f.Field("database", &Farmer_Infomation::database); }
};

} // namespace lw
