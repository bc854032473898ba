#pragma once
// The battle scene's fixed objects by name (the drag markers
// "ControlMoveAlly", "ControlMoveHero", "ControlSkillHero",
// "ControlMoveSoldier", "ControlFlagSoldier").
//
// Contract
// - When it wakes it registers its direct children by name, in child order,
//   then every entry of `objects`; a name registered twice keeps the first
//   (logged).
// - GetObject(name): the object, or null for a name not registered (or an
//   object gone).
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

class ObjectsManager final : public Component {
public:
    static ObjectsManager* Instance();
    static GameObject* GetObject(std::string_view name);

    std::vector<ObjectHandle> objects;

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(Fields<ObjectsManager>& f) { f.Field("objects", &ObjectsManager::objects); }

private:
    void Add(GameObject* o);

    std::map<std::string, ObjectHandle, std::less<>> m_dic;
};

} // namespace lw
