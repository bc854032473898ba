/*
 * Takes one pooled line per road, gives it that road's path and keeps a handle so that Hide can
 * switch it off later.
 */
#include "battle/flow/MapDirection.h"

#include "battle/flow/DirectLine.h"
#include "battle/map/Map.h"
#include "platform/GameObject.h"
#include "shell/PoolingManager.h"

namespace lw {

void MapDirection::Show() {
    GameObject* source = directLineSource.Get();
    if (!source)
        return;
    for (const Lane& road : Map::GetRoads()) {
        GameObject* line = PoolingManager::GetObjectPooled(source);
        if (!line)
            continue;
        if (DirectLine* d = line->GetComponent<DirectLine>())
            d->SetPath(road);
        lines.push_back(ObjectHandle(line));
    }
}

void MapDirection::Hide() {
    // Handles are kept rather than pointers, so a line destroyed since Show yields null and is
    // skipped.
    for (const ObjectHandle& h : lines)
        if (GameObject* o = h.Get())
            o->SetActive(false);
}

} // namespace lw
