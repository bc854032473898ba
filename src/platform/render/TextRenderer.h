#pragma once
// A short line of text placed in the world (a label on a map marker), drawn
// through a camera ("main" unless `cameraId` names another) in the world
// pass, so it sorts with the sprites by `sortingLayer` and `sortingOrder`
// and moves and zooms with the view.
//
// The text is centred on the object's world position; `size` is its height
// in world units (times the object's vertical scale). With a shadow colour
// of some alpha a copy is drawn first, offset down and right by a tenth of
// the size, so the text stays legible over a busy backdrop. Tags are shown
// as typed and the line never wraps.

#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/Templates.h"
#include "platform/render/Graphics.h"

#include <string>

namespace lw {

class TextRenderer : public Component, public IDrawSource {
public:
    std::string text;
    float size = 0.5f;
    Color color{1, 1, 1, 1};
    Color shadowColor{0, 0, 0, 0};
    int sortingLayer = 0;
    int sortingOrder = 0;
    std::string cameraId = "main";

    ~TextRenderer() override;

    void OnEnable() override;
    void OnDisable() override;
    void Draw() override;

    static void Reflect(Fields<TextRenderer>& f) {
        f.Field("text", &TextRenderer::text)
            .Field("size", &TextRenderer::size)
            .Field("color", &TextRenderer::color)
            .Field("shadowColor", &TextRenderer::shadowColor)
            .Field("sortingLayer", &TextRenderer::sortingLayer)
            .Field("sortingOrder", &TextRenderer::sortingOrder)
            .Field("cameraId", &TextRenderer::cameraId);
    }

private:
    CameraRef m_camera;
};

} // namespace lw
