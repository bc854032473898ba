#pragma once
// One button of the build ring: a tower kind's icon and build price, greyed
// while it cannot build, locked when the kind may not be built here.
//
// Contract
// - canBuild: the battle's gold covers the build price and the button is open.
// - Try(true) shows the kind's preview on the point ("click_fail" when it
//   cannot build); Try(false) always withdraws the preview, silently.
// - Action builds on the point and only then takes the price, once, and
//   records "tower_built"; a refused build ("click_fail") takes nothing.
// - The look follows every change of gold: icon material "_EffectAmount" 0
//   and "_BrightnessAmount" 1 when it can build, else 1 and 0.7.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ImageMaterial.h"

namespace lw {

class GameObject;
class TowerBuilderTable;
class TowerDatabase;
class TowerPoint;

class TowerBuilderItem final : public Component {
public:
    Handle<Image> icon;
    Handle<ImageMaterial> iconMaterial;
    Handle<Text> priceText;
    ObjectHandle selectObj;
    ObjectHandle lockObj;
    Handle<TowerPoint> towerPoint;
    Handle<TowerBuilderTable> builderTable;
    bool selected = false;
    bool open = false;

    const TowerDatabase* towerDatabase() const { return m_towerDatabase; }
    bool canBuild() const;
    int price() const;

    void Setup(const TowerDatabase* database, bool isOpen);
    void SetState();
    // The tap handler.
    void Select();
    void Select(bool value);
    void Try(bool show);
    void Action();

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<TowerBuilderItem>& f) {
        f.Field("icon", &TowerBuilderItem::icon)
            .Field("iconMaterial", &TowerBuilderItem::iconMaterial)
            .Field("priceText", &TowerBuilderItem::priceText)
            .Field("selectObj", &TowerBuilderItem::selectObj)
            .Field("lockObj", &TowerBuilderItem::lockObj);
    }

private:
    const TowerDatabase* m_towerDatabase = nullptr;
};

} // namespace lw
