/*
 * Pushes one colour into the renderers of a whole subtree, and skips the walk while the colour is
 * unchanged.
 */
#include "shell/CanvasGroupExtension.h"

#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"
#include "shell/EngineEquality.h"

namespace lw {

void CanvasGroupExtension::Apply() {
    // A graphic added after the last walk keeps its own colour until `color` changes again.
    if (EngineEquality::Same(color, colorOld))
        return;
    colorOld = color;
    SetColor(color);
}

void CanvasGroupExtension::SetColor(Color c) {
    SetColor(gameObject(), c);
}

void CanvasGroupExtension::SetColor(GameObject* object, Color c) {
    if (!object)
        return;
    object->Walk([c](GameObject* o) {
        for (const auto& comp : o->components())
            if (auto* g = dynamic_cast<Graphic*>(comp.get()); g && !comp->IsDestroyed())
                g->SetRendererColor(c);
        return true;
    });
}

} // namespace lw
