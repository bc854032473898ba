#pragma once
// An authoring aid on path objects; the game does not read it.

#include "platform/Component.h"
#include "platform/Templates.h"

namespace lw {

class PathDrawer : public Component {
public:
    float distanceFlag = 0.5f;

    static void Reflect(Fields<PathDrawer>& f) { f.Field("distanceFlag", &PathDrawer::distanceFlag); }
};

} // namespace lw
