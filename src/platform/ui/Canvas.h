#pragma once
// The root of a UI tree.
//
// A root canvas (one with no enabled canvas above it) covers the whole
// screen. Its size in canvas units is the screen size divided by the scale
// factor: with ScaleWithScreenSize the factor follows the screen against
// `referenceResolution` (matchWidthOrHeight 0 follows the width, 1 the
// height, between them a geometric blend; with `expand` the smaller of the
// two instead, so that the whole reference rectangle fits on any screen and
// a screen of another shape adds canvas in the other direction), with
// ConstantPixelSize it is
// `scaleFactor`. The canvas lives in the world of the camera `cameraId`
// ("ui"): its Transform is placed on the camera and scaled so that the
// canvas fills the camera's view, so the UI objects' Transforms hold world
// positions of that camera (with the "ui" camera's orthographicSize at
// referenceResolution.y / 200 and matching the height, one world unit is 100
// canvas units). Without that camera the world is the screen itself, in
// pixels.
//
// Drawing and raycasting order: root canvases by sortingOrder, then by the
// order they were enabled; inside a tree, parents before children and
// siblings in order, each later one on top. A canvas further down with
// `overrideSorting` puts its subtree on its own sortingOrder instead of its
// parent's. The UI draws over the world.
//
// Every enabled canvas tree is brought up to date (rectangles, layout groups
// and size fitters, Transforms) in the root canvas's LateUpdate, before it
// is drawn, and before each UI raycast.

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class Camera;
class RectTransform;

enum class CanvasScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

class Canvas final : public Component {
public:
    std::string cameraId = "ui";
    int sortingOrder = 0;
    bool overrideSorting = false;
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 1;
    bool expand = false;
    float scaleFactor = 1;

    bool isRootCanvas() const;
    // The root canvas of this canvas's tree (itself when it is one).
    Canvas* rootCanvas() const;
    // The sorting order its subtree draws with.
    int renderOrder() const;
    // Screen pixels per canvas unit (a root canvas's; others use their root's).
    float ScreenScale() const;
    // The camera the tree lives in, or null for screen pixels.
    Camera* worldCamera() const;
    Vector2 WorldToScreen(Vector3 world) const;
    Vector3 ScreenToWorld(Vector2 screen) const;
    // Screen pixels per world unit of the canvas's world.
    float ScreenPixelsPerWorldUnit() const;

    // Brings every enabled canvas tree up to date now.
    static void ForceUpdateCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Used by the canvas pass: a root canvas places its Transform on its
    // camera and gives its rectangle the canvas size.
    void DriveRoot(RectTransform& rect);
    uint64_t enableSerial() const { return m_serial; }

    static void Reflect(Fields<Canvas>& f) {
        f.Field("cameraId", &Canvas::cameraId)
            .Field("sortingOrder", &Canvas::sortingOrder)
            .Field("overrideSorting", &Canvas::overrideSorting)
            .Field("scaleMode", &Canvas::scaleMode)
            .Field("referenceResolution", &Canvas::referenceResolution)
            .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
            .Field("expand", &Canvas::expand)
            .Field("scaleFactor", &Canvas::scaleFactor);
    }

private:
    uint64_t m_serial = 0;
};

} // namespace lw
