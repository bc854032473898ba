/*
 * Keeps one SocialManager per SceneInstance slot and brings the social client up from Start. Awake
 * claims the slot and OnDestroy gives it up.
 */
#include "online/SocialManager.h"

#include "online/ISocialNetwork.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SceneInstance.h"

namespace lw {
namespace {} // namespace

SocialManager* SocialManager::Instance() {
    return SceneInstance<SocialManager>::Get();
}

void SocialManager::Init() {
    SceneInstance<SocialManager>::Create(kObjectName);
}

void SocialManager::Awake() {
    SceneInstance<SocialManager>::Claim(this);
}

void SocialManager::Start() {
    if (SocialNetwork().IsInitialized())
        InitCallback();
    else
        SocialNetwork().Init(&SocialManager::InitCallback);
}

void SocialManager::OnDestroy() {
    SceneInstance<SocialManager>::Clear(this);
}

// Reached directly or as Init's callback, so it asks again whether the client is up before
// activating.
void SocialManager::InitCallback() {
    if (SocialNetwork().IsInitialized())
        SocialNetwork().ActivateApp();
}

} // namespace lw
