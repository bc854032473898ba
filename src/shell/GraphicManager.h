#pragma once
// The player's graphics level applied as a lower rendering resolution:
// level 1 renders at 0.7 of the screen's resolution, level 2 (the default)
// at 0.85, any other level at the full resolution. The screen's resolution
// is captured on first use, once per process, so reductions never compound.
//
// The component applies the stored level ("Graphic") when it starts and
// each new level posted with GraphicChanged (whose argument it uses: the
// level is stored after the post).
//
// Where the resolution goes is the display's business: SetResolutionSink
// installs it (the window backend, once its renderer draws at a size of its
// own). Every application is recorded in the event log as
// {"type":"graphics_resolution","level":L,"width":W,"height":H}.
// Frame loop only.

#include "platform/Component.h"

#include <functional>
#include <utility>

namespace lw {

class GraphicManager final : public Component {
public:
    using Resolution = std::pair<int, int>;

    static Resolution resolution();
    static Resolution ResolutionFor(int level);
    static void Apply(int level);
    static Resolution applied();

    static void SetResolutionSink(std::function<void(int width, int height)> sink);
    // Forgets the captured resolution (tests that change the screen).
    static void ResetForTests();

    void OnGraphicChanged(int level) { Apply(level); }
    void Start() override;
};

} // namespace lw
