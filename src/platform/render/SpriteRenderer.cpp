/*
 * Turns a sprite component's fields and its object's world transform into at most one SpriteDraw
 * per Draw call, and sets material values by property name. The component is added to Graphics as
 * a draw source when enabled and removed when disabled. Draw finds the camera, then places, sizes
 * and culls the sprite before handing it over. The material functions work on a bare
 * MaterialProps, so SetFloat and the template reader accept the same float names.
 */
#include "platform/render/SpriteRenderer.h"
#include "platform/JsonReader.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/WorldView.h"

#include <cmath>
#include <set>

namespace lw {
namespace {

void WarnUnknown(std::string_view property) {
    // Static, so a name is logged once for the whole program, not once per renderer.
    static std::set<std::string, std::less<>> warned;
    if (warned.find(property) != warned.end())
        return;
    warned.emplace(property);
    LW_LOG_WARN("unknown material property '" + std::string(property) + "'");
}

} // namespace

bool SetMaterialFloat(MaterialProps& m, std::string_view property, float value) {
    // NaN and infinities are refused before the name is looked at, so false can also mean a bad
    // value. On false `m` is unchanged.
    if (!std::isfinite(value))
        return false;
    if (property == "_EffectAmount")
        m.effectAmount = value;
    else if (property == "_BrightnessAmount")
        m.brightnessAmount = value;
    else if (property == "_FillPhase")
        m.fillPhase = value;
    else
        return false;
    return true;
}

// `out` is left alone for an unknown name; GetFloat relies on that to return its initial 0.
bool GetMaterialFloat(const MaterialProps& m, std::string_view property, float& out) {
    if (property == "_EffectAmount")
        out = m.effectAmount;
    else if (property == "_BrightnessAmount")
        out = m.brightnessAmount;
    else if (property == "_FillPhase")
        out = m.fillPhase;
    else
        return false;
    return true;
}

bool SetMaterialColor(MaterialProps& m, std::string_view property, Color value) {
    if (property != "_FillColor")
        return false;
    m.fillColor = value;
    return true;
}

bool FieldCodec<MaterialProps>::Read(const nlohmann::json& j, MaterialProps& m, const RefMap& refs) {
    if (!j.is_object())
        return false;
    // Works on a copy, so an unknown key or bad value halfway through leaves `m` as it was.
    // Starting from `m` keeps the values the object does not name.
    MaterialProps out = m;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "_FillColor") {
            Color c;
            if (!FieldCodec<Color>::Read(it.value(), c, refs))
                return false;
            out.fillColor = c;
        } else if (float f = 0; !json_value::Float(it.value(), f) || !SetMaterialFloat(out, it.key(), f)) {
            return false;
        }
    }
    m = out;
    return true;
}

// Graphics holds a plain pointer to this source, so it must be gone from there before the memory
// is.
SpriteRenderer::~SpriteRenderer() {
    Graphics::RemoveSource(this);
}

void SpriteRenderer::SetFloat(std::string_view property, float value) {
    if (!SetMaterialFloat(material, property, value))
        WarnUnknown(property);
}

float SpriteRenderer::GetFloat(std::string_view property) const {
    float v = 0;
    if (!GetMaterialFloat(material, property, v))
        WarnUnknown(property);
    return v;
}

void SpriteRenderer::SetColor(std::string_view property, Color value) {
    if (!SetMaterialColor(material, property, value))
        WarnUnknown(property);
}

Color SpriteRenderer::GetColor(std::string_view property) const {
    if (property == "_FillColor")
        return material.fillColor;
    WarnUnknown(property);
    return {};
}

Vector2 SpriteRenderer::size() const {
    // Both sides must be positive for `drawSize` to count: {2, 0} falls back to the picture. A
    // 64x32 picture at 100 pixels per unit is then 0.64x0.32.
    if (drawSize.x > 0 && drawSize.y > 0)
        return drawSize;
    Vector2 px = Graphics::SpriteSize(sprite);
    float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return px / ppu;
}

void SpriteRenderer::OnEnable() {
    Graphics::AddSource(this);
}

void SpriteRenderer::OnDisable() {
    Graphics::RemoveSource(this);
}

void SpriteRenderer::Draw() {
    if (sprite.empty() || color.a <= 0)
        return;
    WorldView view;
    if (!WorldView::For(cameraId, m_camera, view))
        return;
    const Transform& t = transform();
    const Transform::World& world = t.world();
    if (!view.InDepth(world.position.z))
        return;
    // Kept unscaled because the pivot offset is given to TransformPoint in local units. A 2x1
    // sprite with its pivot at (0, 0) has its centre at (1, 0.5).
    Vector2 local = size();
    const Vector3 scale = world.lossyScale;
    // A centred sprite sits on its object's world position.
    Vector3 centre = pivot.x == 0.5f && pivot.y == 0.5f
                         ? world.position
                         : t.TransformPoint({(0.5f - pivot.x) * local.x, (0.5f - pivot.y) * local.y, 0});
    Vector2 screen = view.ToScreen(centre);
    float w = local.x * std::fabs(scale.x) * view.pixelsPerUnit;
    float h = local.y * std::fabs(scale.y) * view.pixelsPerUnit;
    // Written as a negated test so that a NaN size is refused too. Half of w + h is never less
    // than half the diagonal, so the radius covers the sprite at any angle: 30x40 gives 35 against
    // 25.
    if (!(w > 0 && h > 0) || !view.MayShow(screen, 0.5f * (w + h)))
        return;
    // The object's up axis, as Transform::up() gives it.
    float a = world.angleZ * kDeg2Rad;
    // At 30 degrees up is (-0.5, 0.87), which atan2 puts at 120, and taking off 90 gives 30 again.
    // With world.flipY the x part changes sign and the result is -30.
    Vector2 up{-std::sin(a), std::cos(a)};
    if (world.flipY)
        up.x = -up.x;
    SpriteDraw d;
    d.sprite = sprite;
    d.rect = {screen.x - w / 2, screen.y - h / 2, w, h};
    d.angle = std::atan2(up.y, up.x) * kRad2Deg - 90.f;
    // Removes the rounding residue of the sine and atan2 round trip, so an upright sprite has an
    // angle of exactly 0.
    if (std::fabs(d.angle) < 1e-3f)
        d.angle = 0;
    d.color = color;
    // Mirrors cancel in pairs, hence the chain of !=. With flipX set and a scale.x of -1 the
    // sprite is drawn unmirrored, unless world.flipY turns it once more.
    d.flipX = (flipX != (scale.x < 0)) != world.flipY;
    d.flipY = flipY != (scale.y < 0);
    d.pass = 0;
    d.layer = sortingLayer;
    d.order = sortingOrder;
    d.depth = world.position.z;
    d.material = material;
    if (tiledWidth > 0) {
        // Scaled exactly as `w` is, so the number of repeats stays the same at any zoom: a width
        // of 4 with tiles of 1 shows four.
        d.tiledWidth = tiledWidth * std::fabs(scale.x) * view.pixelsPerUnit;
        d.tileOffset = textureOffset.x;
    }
    Graphics::Sprite(d);
}

void SpriteRenderer::Reflect(Fields<SpriteRenderer>& f) {
    f.Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("sortingLayer", &SpriteRenderer::sortingLayer)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder)
        .Field("drawSize", &SpriteRenderer::drawSize)
        .Field("pivot", &SpriteRenderer::pivot)
        .Field("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit)
        .Field("tiledWidth", &SpriteRenderer::tiledWidth)
        .Field("textureOffset", &SpriteRenderer::textureOffset)
        .Field("material", &SpriteRenderer::material)
        .Field("cameraId", &SpriteRenderer::cameraId);
}

} // namespace lw
