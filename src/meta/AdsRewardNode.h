#pragma once
// The marker between two steps of the ad reward ladder. SetState(state):
// `normalObj` shows for a watched (−1) or current (0) step; `line` (a bar
// under the marker) shows only for a watched step with a `next` marker, and
// is then laid from this marker to the next one: its centre halfway, its
// length the distance between them, turned along them.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class AdsRewardNode final : public Component {
public:
    ObjectHandle normalObj;
    ObjectHandle line;
    Handle<AdsRewardNode> next;

    void SetState(int state);

    static void Reflect(Fields<AdsRewardNode>& f) {
        f.Field("normalObj", &AdsRewardNode::normalObj)
            .Field("line", &AdsRewardNode::line)
            .Field("next", &AdsRewardNode::next);
    }
};

} // namespace lw
