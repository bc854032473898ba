/*
 * Registers the platform's component types with ComponentRegistry under string names, the
 * colliders and the camera directly and the other groups through one function each.
 */
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Templates.h"

namespace lw {

// Declared by hand, so a changed parameter list shows up only at link time.
void RegisterRenderComponents();
void RegisterUIComponents();
void RegisterAnimationComponents();
void RegisterAudioComponents();
void RegisterNavigationComponents();

void RegisterPlatformComponents() {
    ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D");
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
    ComponentRegistry::Register<PolygonCollider2D>("PolygonCollider2D");
    ComponentRegistry::Register<Camera>("Camera");
    RegisterRenderComponents();
    RegisterUIComponents();
    RegisterAnimationComponents();
    RegisterAudioComponents();
    RegisterNavigationComponents();
}

} // namespace lw
