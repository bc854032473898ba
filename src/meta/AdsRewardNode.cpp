#include "meta/AdsRewardNode.h"

#include "platform/GameObject.h"

namespace lw {

void AdsRewardNode::SetState(int state) {
    if (GameObject* o = normalObj.Get())
        o->SetActive(state <= 0);
    Line* l = line.Get();
    if (!l)
        return;
    AdsRewardNode* following = next.Get();
    const bool drawn = state < 0 && following;
    l->gameObject()->SetActive(drawn);
    if (!drawn)
        return;
    Handle<AdsRewardNode> from(this);
    Handle<AdsRewardNode> to(following);
    l->Connect(
        [from] {
            AdsRewardNode* n = from.Get();
            return n ? n->gameObject()->transform().position() : Vector3{};
        },
        [to] {
            AdsRewardNode* n = to.Get();
            return n ? n->gameObject()->transform().position() : Vector3{};
        });
}

} // namespace lw
