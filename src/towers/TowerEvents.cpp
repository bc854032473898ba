#include "towers/TowerEvents.h"

#include "data/EnumNames.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "towers/Tower.h"
#include "towers/TowerPoint.h"

namespace lw {

void TowerEvents::Record(std::string_view type, const TowerPoint& point, const Tower* tower, int gold) {
    if (!EventLog::Enabled())
        return;
    const TowerDatabase* db = tower ? tower->database() : nullptr;
    EventLog::Record(type, {{"point", point.gameObject()->name},
                            {"kind", db ? std::string(EnumName(db->towerID)) : std::string("none")},
                            {"level", tower ? tower->Level().Text() : std::string()},
                            {"gold", gold}});
}

} // namespace lw
