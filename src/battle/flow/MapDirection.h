#pragma once
// Draws every normal road of the map at once as scrolling lines (shown and
// hidden from code; the lines are pooled copies of directLineSource).

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <vector>

namespace lw {

class MapDirection final : public Component {
public:
    ObjectHandle directLineSource;
    std::vector<ObjectHandle> lines;

    void Show();
    // Hides every line made so far (the list is kept).
    void Hide();

    static void Reflect(Fields<MapDirection>& f) { f.Field("directLineSource", &MapDirection::directLineSource); }
};

} // namespace lw
