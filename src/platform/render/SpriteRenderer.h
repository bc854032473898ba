#pragma once
// Draws a sprite at its object's place in the world, through a camera
// ("main" unless `cameraId` names another).
//
// Size: `drawSize` in world units when set, else the sprite's pixel size
// divided by `pixelsPerUnit`; either is then scaled by the object's scale
// (a negative scale mirrors). `pivot` is the point of the sprite (0..1 from
// its bottom-left) that sits on the object's position. The sprite turns
// with the object and is mirrored by its half turn about y and by flipX.
//
// Order: sortingLayer, then sortingOrder, then depth = the object's world z
// (lower z in front). With `tiledWidth` > 0 the sprite repeats every
// `tiledWidth` world units across the drawn width; `textureOffset.x`
// slides the tiles (one unit is one tile).
//
// `material` holds this renderer's own material values; SetFloat/GetFloat
// take the shader property names ("_EffectAmount", "_BrightnessAmount",
// "_FillPhase") and SetColor/GetColor "_FillColor". An unknown name is
// logged once and ignored.

#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/Templates.h"
#include "platform/render/Graphics.h"

#include <string>
#include <string_view>

namespace lw {

// Sets a material value by its property name; false for an unknown name.
bool SetMaterialFloat(MaterialProps& m, std::string_view property, float value);
bool GetMaterialFloat(const MaterialProps& m, std::string_view property, float& out);
bool SetMaterialColor(MaterialProps& m, std::string_view property, Color value);

class SpriteRenderer : public Component, public IDrawSource {
public:
    std::string sprite;
    Color color{1, 1, 1, 1};
    bool flipX = false;
    bool flipY = false;
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector2 drawSize{0, 0};
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    float tiledWidth = 0;
    Vector2 textureOffset{0, 0};
    MaterialProps material{};
    std::string cameraId = "main";

    ~SpriteRenderer() override;

    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    Color GetColor(std::string_view property) const;

    // The drawn size in world units before the object's scale.
    Vector2 size() const;
    void SetSize(Vector2 worldSize) { drawSize = worldSize; }

    void OnEnable() override;
    void OnDisable() override;
    void Draw() override;

    static void Reflect(Fields<SpriteRenderer>& f);

private:
    CameraRef m_camera;
};

// Templates write a material as {"_EffectAmount": 1, "_FillColor": "#ff0000", ...}.
template <> struct FieldCodec<MaterialProps> {
    static bool Read(const nlohmann::json& j, MaterialProps& m, const RefMap& refs);
    static void Copy(MaterialProps& d, const MaterialProps& s, const RefMap&) { d = s; }
};

} // namespace lw
