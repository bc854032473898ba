/*
 * Keeps one table, shared by all instances, from id to camera handle. Awake adds an entry and
 * OnDestroy erases it, while the static lookups GetCamera and IdOf read it and fall back on the
 * platform's own cameras.
 */
#include "battle/camera/CameraManager.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Log.h"

#include <map>

namespace lw {
namespace {

// Built on first use, so no static initialisation order matters; std::less<> lets find take a
// string_view without building a string.
std::map<std::string, Handle<Camera>, std::less<>>& Table() {
    static std::map<std::string, Handle<Camera>, std::less<>> table;
    return table;
}

} // namespace

void CameraManager::Awake() {
    Camera* cam = gameObject()->GetComponent<Camera>();
    if (!cam) {
        LW_LOG_ERROR("a CameraManager sits on " + gameObject()->name + ", which has no camera");
        return;
    }
    // The key in use is remembered, so OnDestroy erases that one even if id has changed since.
    m_registered = id.empty() ? cam->id : id;
    auto& table = Table();
    auto it = table.find(m_registered);
    if (it != table.end() && it->second.Get() && it->second.Get() != cam)
        LW_LOG_ERROR("the camera id " + m_registered + " is registered twice");
    table[m_registered] = Handle<Camera>(cam);
}

void CameraManager::OnDestroy() {
    if (!m_registered.empty())
        Table().erase(m_registered);
}

Camera* CameraManager::GetCamera(std::string_view id) {
    auto& table = Table();
    auto it = table.find(id);
    if (it != table.end()) {
        if (Camera* c = it->second.Get())
            return c;
        // The handle's camera is gone, so the stale entry goes too before the platform is asked.
        table.erase(it);
    }
    if (Camera* c = Camera::Find(id))
        return c;
    LW_LOG_ERROR("no camera is registered as " + std::string(id));
    return nullptr;
}

std::string CameraManager::IdOf(const Camera* camera) {
    if (!camera)
        return {};
    // A registered id wins over the camera's own; of two ids for one camera, the first in sorted
    // order is returned.
    for (const auto& [key, handle] : Table())
        if (handle.Get() == camera)
            return key;
    return camera->id;
}

} // namespace lw
