#pragma once
// General helpers on scene objects, positions, texts and time spans that
// every part of the game uses. Stateless, frame loop only.
//
// Depth rule: an object in the battle view keeps z equal to y, so that lower
// objects draw in front (ToPos2D; Position2DRuntime keeps it while moving).

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

class Extensions {
public:
    // The text of a value as the rich-text helpers show it: strings as they
    // are, integers in decimal, floats in their shortest form (40, 32.5).
    struct TextValue {
        std::string text;
        TextValue(std::string_view s) : text(s) {}
        TextValue(const char* s) : text(s) {}
        TextValue(const std::string& s) : text(s) {}
        TextValue(int v) : text(std::to_string(v)) {}
        TextValue(long v) : text(std::to_string(v)) {}
        TextValue(long long v) : text(std::to_string(v)) {}
        TextValue(unsigned v) : text(std::to_string(v)) {}
        TextValue(unsigned long v) : text(std::to_string(v)) {}
        TextValue(float v) : text(FloatText(v)) {}
        TextValue(double v) : text(DoubleText(v)) {}
    };

    // Added by SetOff: after its time it runs `callBack` (if set) and switches
    // its object off. Every pending switch-off ends when the object is
    // switched off by anyone.
    class GameObjectDisable final : public Component {
    public:
        std::function<void()> callBack;
        void Schedule(float seconds);

    private:
        void SwitchOff();
    };

    // True when the mask has the bit of the object's layer.
    static bool CompareLayer(const GameObject* object, uint32_t layerMask);
    static bool EqualsLayer(const Component* component, uint32_t layerMask);
    // Turns the object about z (and clears its half turn about y) so that
    // `startDirection` points at `position`, in x-y only; no turn at all
    // (angle 0) when the position is on the object.
    static void LookAt(GameObject* object, Vector2 startDirection, Vector3 position);
    // Rounds to `decimals` places, halves to the even neighbour (in single precision).
    static float Round(float value, int decimals);
    // Raises the first letter of the text and the first letter after each full stop.
    static std::string SentenceCase(std::string_view text);
    // After `seconds` of scaled game time runs `callback` (may be empty) and
    // switches the object off; nothing when the object is off. A later call
    // replaces the callback of earlier pending ones.
    static void SetOff(GameObject* object, float seconds, std::function<void()> callback = {});
    // Gives the object the component SetOff uses, so that a later SetOff in
    // a battle frame adds nothing; for pooled objects, called as they are made.
    static void PrepareSetOff(GameObject* object);
    // A whole number 0-99 drawn from the game's random source is below `percent`.
    static bool GetRandomPercent(float percent);

    static std::string ForceColorText(const TextValue& value, Color color);
    // "<color=#{hex}>{value}</color>".
    static std::string ForceColorText(const TextValue& value, std::string_view hexColor);
    // "<size={size}>{value}</size>".
    static std::string ForceSizeText(const TextValue& value, float size);
    static std::string ForceColorDamageProperty(const TextValue& value);
    static std::string ForceColorHpProperty(const TextValue& value);
    static std::string ForceColorSpeedProperty(const TextValue& value);
    static std::string ForceColorRangeProperty(const TextValue& value);
    static std::string ForceColorTimeProperty(const TextValue& value);
    // RRGGBBAA, each channel × 255 rounded half to even and kept in 0-255.
    static std::string ColorToHex(Color color);
    // The shortest text that reads back as the same float, never in exponent form.
    static std::string FloatText(float value);
    static std::string DoubleText(double value);

    // "1 day, 02:03:04": the whole days and the localised "day" in lower
    // case when the span has at least one day, then hours, minutes and
    // seconds as two digits each ("00:00:59"). Components carry the span's sign.
    static std::string GetDisplay(std::chrono::nanoseconds span);
    // "{a} - {b}" with d the whole part of damage / 1000, a = max(1, d − 2), b = d + 2.
    static std::string GetDamageDisplay(float damage);
    // Below 1000 the number itself; below a million thousands with one
    // decimal and "k"; else millions with one decimal and "m".
    static std::string GetHpDisplay(float hp);

    // The summed 3D lengths of the segments; 0 for fewer than two points.
    static float GetLengthPath(const std::vector<Vector3>& points);
    // The point at `distance` along the polyline: the last point beyond its
    // end, the first at 0, on the first segment's line before its start for a
    // negative distance; (0, 0, 0) for an empty list.
    static Vector3 GetPositionAtDistance(const std::vector<Vector3>& points, float distance);
    // Where a walk along one polyline last was: a segment and the length
    // before it. A fresh cursor starts at the polyline's start; a cursor
    // belongs to one polyline and is reset (= {}) when the points change.
    struct PathCursor {
        size_t segment = 0;
        float before = 0;
    };
    // The same point as above, searched from the cursor when the distance
    // lies beyond it (from the start otherwise), and the cursor moved to the
    // point's segment: a walker's step costs one segment, not the lane.
    static Vector3 GetPositionAtDistance(const std::vector<Vector3>& points, float distance, PathCursor& cursor);
    static Vector3 ToPos2D(Vector3 p) { return {p.x, p.y, p.y}; }
    static Vector3 ToPos2D(float x, float y, float /*z*/ = 0) { return {x, y, y}; }

    // For each direct child of `parent` in child order (active or not), its
    // first component of type T; children without one are skipped and
    // grandchildren are not searched.
    template <class T> static std::vector<T*> GetDeepComponentsInChildren(const GameObject* parent) {
        std::vector<T*> out;
        if (!parent)
            return out;
        for (GameObject* child : parent->children())
            if (!child->IsDestroyed())
                if (T* c = child->GetComponent<T>())
                    out.push_back(c);
        return out;
    }
};

} // namespace lw
