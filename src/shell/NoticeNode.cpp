/*
 * Shows or hides its own object as the target's notice says, in Start and on each caught event,
 * whose argument is ignored.
 */
#include "shell/NoticeNode.h"

#include "data/EventDispatcher.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "shell/INotice.h"

namespace lw {

void NoticeNode::Start() {
    Setup();
    Handle<NoticeNode> self(this);
    // Setup may switch this very object off, so these listeners are what can show it again.
    for (EventID id : eventsCatcher)
        EventDispatcher::AddEvent(
            id,
            [self](const std::any& argument) {
                if (NoticeNode* n = self.Get())
                    n->OnEvent(argument);
            },
            this);
}

void NoticeNode::Setup() {
    GameObject* t = target.Get();
    INotice* notice = nullptr;
    if (t)
        for (const auto& c : t->components())
            if ((notice = dynamic_cast<INotice*>(c.get())))
                break;
    if (!notice) {
        LW_LOG_ERROR("the notice node " + gameObject()->Path() + " has no target with a notice");
        return;
    }
    gameObject()->SetActive(notice->NoticeActivate());
}

} // namespace lw
