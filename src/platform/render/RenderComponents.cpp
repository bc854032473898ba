#include "platform/Engine.h"
#include "platform/Templates.h"
#include "platform/render/Graphics.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/TrailRenderer.h"

#include <cstdint>

namespace lw {
namespace {
uint64_t g_hookSerial = 0;
} // namespace

// Called by each engine as it is made: registers the renderer components
// and gives the engine its render hook, which collects the frame's draw
// list when anyone will see it (see Renderer.h). Only the newest hook
// collects, should the same engine register twice.
void RegisterRenderComponents() {
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<LineRenderer>("LineRenderer");
    ComponentRegistry::Register<TrailRenderer>("TrailRenderer");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<TextRenderer>("TextRenderer");
    if (Engine* engine = Engine::Current()) {
        uint64_t serial = ++g_hookSerial;
        engine->AddFrameHook(FramePhase::Render, [serial] {
            if (serial == g_hookSerial && Renderer::FramesWanted())
                Graphics::CollectFrame();
        });
    }
}

} // namespace lw
