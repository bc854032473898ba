#pragma once
// A badge: its own object is shown exactly while the target's INotice says
// so, checked when it starts and each time one of `eventsCatcher` is
// posted (at no other time). A node without a target is logged and left as
// it is.

#include "data/EventID.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <any>
#include <vector>

namespace lw {

class NoticeNode final : public Component {
public:
    ObjectHandle target;
    std::vector<EventID> eventsCatcher;

    void Setup();
    void OnEvent(const std::any&) { Setup(); }
    void Start() override;

    static void Reflect(Fields<NoticeNode>& f) {
        f.Field("target", &NoticeNode::target).Field("eventsCatcher", &NoticeNode::eventsCatcher);
    }
};

} // namespace lw
