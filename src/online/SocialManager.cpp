#include "online/SocialManager.h"

#include "online/ISocialNetwork.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace lw {
namespace {

SocialManager*& InstanceSlot() {
    static SocialManager* instance = nullptr;
    return instance;
}

} // namespace

SocialManager* SocialManager::Instance() {
    return InstanceSlot();
}

void SocialManager::Init() {
    if (Instance())
        return;
    CreateObject(kObjectName)->AddComponent<SocialManager>();
}

void SocialManager::Awake() {
    if (SocialManager* other = Instance(); other && other != this) {
        m_duplicate = true;
        Destroy(gameObject());
        return;
    }
    InstanceSlot() = this;
    DontDestroyOnLoad(gameObject());
}

void SocialManager::Start() {
    if (SocialNetwork().IsInitialized())
        InitCallback();
    else
        SocialNetwork().Init(&SocialManager::InitCallback);
}

void SocialManager::OnDestroy() {
    if (!m_duplicate && Instance() == this)
        InstanceSlot() = nullptr;
}

void SocialManager::InitCallback() {
    if (SocialNetwork().IsInitialized())
        SocialNetwork().ActivateApp();
}

} // namespace lw
