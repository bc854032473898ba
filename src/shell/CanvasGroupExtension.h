#pragma once
// Tints a whole UI subtree: the renderer colour of every UI graphic on the
// object and all its descendants (depth first, each object before its
// children) becomes `color`. Applied when the object wakes and in every
// frame after, whenever `color` differs from the colour last applied
// (`colorOld`, which starts fully transparent, so a transparent `color`
// changes nothing until it is changed).

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Templates.h"

namespace lw {

class GameObject;

class CanvasGroupExtension final : public Component {
public:
    Color color{1, 1, 1, 1};
    Color colorOld{0, 0, 0, 0};

    void SetColor(Color c);
    static void SetColor(GameObject* object, Color c);

    void Awake() override { Apply(); }
    void Update() override { Apply(); }

    static void Reflect(Fields<CanvasGroupExtension>& f) { f.Field("color", &CanvasGroupExtension::color); }

private:
    void Apply();
};

} // namespace lw
