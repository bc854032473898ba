#pragma once
// The social network's start: the persistent "Social-System" object, made
// once at load (Init). When it starts it initialises the client unless it
// is up already, and reports the app's activation once the client is up; a
// client that does not come up is left alone. A second manager destroys its
// object when it wakes.

#include "platform/Component.h"

namespace lw {

class SocialManager final : public Component {
public:
    static constexpr const char* kObjectName = "Social-System";

    static SocialManager* Instance();
    static void Init();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void InitCallback();
};

} // namespace lw
