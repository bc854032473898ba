#pragma once
// A road drawn as a scrolling line under the enemy preview. Pooled by the
// name "DirectLine". Its texture offset runs in real time, so it keeps
// scrolling while the battle is paused.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"

#include <vector>

namespace lw {

class LineRenderer;

class DirectLine final : public Component {
public:
    // The scroll of the line's texture along x.
    float textureOffset = 0;

    void SetPath(const std::vector<Vector3>& points);

    void Awake() override;
    void Update() override;

private:
    Handle<LineRenderer> m_line;
};

} // namespace lw
