/*
 * Holds one unowned pointer to the installed services; a later install replaces the earlier one.
 */
#include "battle/items/IItemTowerServices.h"

namespace lw {
namespace {
IItemTowerServices* g_services = nullptr;
} // namespace

IItemTowerServices* ItemTowerServices() {
    return g_services;
}

void SetItemTowerServices(IItemTowerServices* services) {
    g_services = services;
}

} // namespace lw
