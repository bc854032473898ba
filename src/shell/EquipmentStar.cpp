/*
 * Shows a rank as a row of stars and tints that row lit or dimmed; the rank is clamped before it
 * counts objects or picks a sprite.
 */
#include "shell/EquipmentStar.h"

#include "platform/GameObject.h"
#include "platform/Log.h"

#include <algorithm>

namespace lw {

int ClampEquipmentRank(int rank) {
    int clamped = std::clamp(rank, 1, 5);
    if (clamped != rank)
        LW_LOG_ERROR("equipment rank " + std::to_string(rank) + " is outside 1-5; shown as " + std::to_string(clamped));
    return clamped;
}

void EquipmentStar::Setup(int star) {
    star = ClampEquipmentRank(star);
    for (size_t i = 0; i < starObjs.size(); ++i)
        if (GameObject* o = starObjs[i].Get())
            o->SetActive(int(i) < star);
    // Tested after the star objects are switched, so a short sprite list still shows the right
    // number of stars with their old sprites.
    if (size_t(star) > starSprs.size())
        return;
    for (const Handle<Image>& h : starImages)
        if (Image* image = h.Get())
            image->sprite = starSprs[size_t(star - 1)];
}

void EquipmentStar::Activate(bool value) {
    Color c = value ? Color{1, 1, 1, 1} : Color{0.5f, 0.5f, 0.5f, 1};
    for (const Handle<Image>& h : starImages)
        if (Image* image = h.Get())
            image->color = c;
}

} // namespace lw
