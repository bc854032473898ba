/*
 * Holds the shared helpers' bodies: layer tests, aiming, rounding, delayed switch-off, text
 * formatting and walking along a polyline. SetOff keeps its callback in a component on the target
 * object, so its effect outlasts the call, and a path walk keeps its place in the caller's cursor.
 * Plain numbers are turned into text by the local formatters, while colour tags come from
 * TextFormat.
 */
#include "shell/Extensions.h"

#include "data/TextFormat.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "shell/LanguageManager.h"
#include "shell/Quaternion2D.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace lw {
namespace {

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string TwoDigits(int64_t v) {
    char buf[32];
    // The sign is printed apart from the digits because a width of 2 would count it: -5 gives
    // "-05", where a plain %02 would give "-5".
    std::snprintf(buf, sizeof buf, v < 0 ? "-%02lld" : "%02lld", static_cast<long long>(v < 0 ? -v : v));
    return buf;
}

// One decimal, halves away from zero.
std::string OneDecimal(float value) {
    // Rounded before printing, since printf sends an exact half to the even digit: 1.25 becomes
    // 12.5, then 13, then "1.3", where "%.1f" alone would print "1.2".
    double rounded = std::round(double(value) * 10.0) / 10.0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", rounded);
    return buf;
}

template <class F> std::string ShortestFixed(F value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Fixed form gets long: the largest double has 309 digits before the point and the smallest
    // ones run past 320 after it. 400 characters hold either, so the result's error code is not
    // read.
    char buf[400];
    auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return std::string(buf, result.ptr);
}

} // namespace

void Extensions::GameObjectDisable::Schedule(float seconds) {
    // Delayed calls end when this component's object is switched off, which
    // cancels every other pending switch-off.
    Invoke([this] { SwitchOff(); }, seconds);
}

// Runs a copy of the callback, so that it may call SetOff on this same object and replace callBack
// without destroying the function being run. The object goes off after the callback, which
// therefore still finds it as it was.
void Extensions::GameObjectDisable::SwitchOff() {
    if (callBack) {
        std::function<void()> callback = callBack;
        callback();
    }
    if (GameObject* o = gameObject())
        o->SetActive(false);
}

bool Extensions::CompareLayer(const GameObject* object, uint32_t layerMask) {
    if (!LW_CHECK(object != nullptr))
        return false;
    return (layerMask & object->layerMask()) != 0;
}

bool Extensions::EqualsLayer(const Component* component, uint32_t layerMask) {
    if (!LW_CHECK(component != nullptr))
        return false;
    return CompareLayer(component->gameObject(), layerMask);
}

void Extensions::LookAt(GameObject* object, Vector2 startDirection, Vector3 position) {
    if (!LW_CHECK(object != nullptr))
        return;
    Vector3 here = object->transform().position();
    Vector2 d{position.x - here.x, position.y - here.y};
    float length = d.Magnitude();
    // A near-zero offset counts as no direction instead of being divided by its tiny length.
    d = length > 0.00001f ? d / length : Vector2{};
    object->transform().SetEulerAngles({0, 0, Quaternion2D::FromToRotation(startDirection, d)});
}

// Scales by 10^decimals, rounds to a whole number and scales back. An exact half is settled by the
// parity of the whole part: 2.5 stays at 2, 3.5 goes to 4 and -3.5 goes to -4. Other fractions go
// to the nearest whole, away from zero from the half up.
float Extensions::Round(float value, int decimals) {
    float p = std::pow(10.0f, float(decimals));
    float y = value * p;
    float whole = std::trunc(y);
    float fraction = y - whole;
    float result;
    if (fraction == 0.5f || fraction == -0.5f) {
        bool even = std::fmod(whole, 2.0f) == 0;
        result = even ? whole : whole + (y >= 0 ? 1.0f : -1.0f);
    } else {
        result = y >= 0 ? std::floor(y + 0.5f) : std::ceil(y - 0.5f);
    }
    return result / p;
}

std::string Extensions::SentenceCase(std::string_view text) {
    std::string out(text);
    bool open = true;
    for (size_t i = 0; i < out.size(); ++i) {
        // The flag stays set over spaces, digits and other non-letters until a letter uses it up,
        // so "one. 2 two" becomes "One. 2 Two". Bytes outside ASCII are not letters here and pass
        // unchanged.
        if (i > 0 && text[i - 1] == '.')
            open = true;
        if (open && IsLetter(out[i])) {
            if (out[i] >= 'a' && out[i] <= 'z')
                out[i] = char(out[i] - 'a' + 'A');
            open = false;
        }
    }
    return out;
}

void Extensions::SetOff(GameObject* object, float seconds, std::function<void()> callback) {
    if (!LW_CHECK(object != nullptr) || object->IsDestroyed())
        return;
    // One component serves every call on the object, so pending calls share one callback and the
    // earliest ends the rest. After SetOff for 5 s with A and then 2 s with B, B runs at 2 s and A
    // never does.
    auto* disable = object->GetComponent<GameObjectDisable>();
    if (!disable)
        disable = object->AddComponent<GameObjectDisable>();
    disable->callBack = std::move(callback);
    disable->Schedule(seconds);
}

void Extensions::PrepareSetOff(GameObject* object) {
    if (LW_CHECK(object != nullptr) && !object->IsDestroyed() && !object->GetComponent<GameObjectDisable>())
        object->AddComponent<GameObjectDisable>();
}

bool Extensions::GetRandomPercent(float percent) {
    // A percent of 30 accepts the draws 0 to 29, 30 out of 100; 0 accepts none and 100 accepts
    // all.
    return float(Random::Game().Range(0, 100)) < percent;
}

std::string Extensions::ForceColorText(const TextValue& value, Color color) {
    return TextFormat::ColorTag(value.text, color);
}

std::string Extensions::ForceColorText(const TextValue& value, std::string_view hexColor) {
    return TextFormat::ColorTag(value.text, hexColor);
}

std::string Extensions::ForceSizeText(const TextValue& value, float size) {
    return "<size=" + FloatText(size) + ">" + value.text + "</size>";
}

std::string Extensions::ForceColorDamageProperty(const TextValue& value) {
    return ForceColorText(value, TextFormat::kDamageColor);
}
std::string Extensions::ForceColorHpProperty(const TextValue& value) {
    return ForceColorText(value, TextFormat::kHpColor);
}
std::string Extensions::ForceColorSpeedProperty(const TextValue& value) {
    return ForceColorText(value, TextFormat::kSpeedColor);
}
std::string Extensions::ForceColorRangeProperty(const TextValue& value) {
    return ForceColorText(value, TextFormat::kRangeColor);
}
std::string Extensions::ForceColorTimeProperty(const TextValue& value) {
    return ForceColorText(value, TextFormat::kTimeColor);
}

std::string Extensions::ColorToHex(Color color) {
    return TextFormat::ColorHex(color);
}

std::string Extensions::FloatText(float value) {
    return ShortestFixed(value);
}
std::string Extensions::DoubleText(double value) {
    return ShortestFixed(value);
}

std::string Extensions::GetDisplay(std::chrono::nanoseconds span) {
    using namespace std::chrono;
    // The cast drops part seconds toward zero. 93784 s gives 1 day, then 26 % 24 = 2 hours, 1563 %
    // 60 = 3 minutes and 4 seconds.
    int64_t totalSeconds = duration_cast<seconds>(span).count();
    int64_t days = totalSeconds / 86400;
    int64_t hours = (totalSeconds / 3600) % 24;
    int64_t minutes = (totalSeconds / 60) % 60;
    int64_t secs = totalSeconds % 60;
    std::string prefix;
    if (days > 0) {
        std::string day = LanguageManager::GetText("day");
        for (char& c : day)
            if (c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
        prefix = std::to_string(days) + " " + day + ", ";
    }
    return prefix + TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(secs);
}

std::string Extensions::GetDamageDisplay(float damage) {
    // 12345 gives 12 and so "10 - 14"; 1500 gives 1, whose lower end is raised from -1 to 1, so "1
    // - 3".
    float thousands = std::trunc(damage / 1000.0f);
    // Saturate before the conversion: a float past the int range has no int.
    int d = std::fabs(thousands) < 2e9f ? int(thousands) : (thousands > 0 ? 2000000000 : -2000000000);
    return std::to_string(std::max(1, d - 2)) + " - " + std::to_string(d + 2);
}

std::string Extensions::GetHpDisplay(float hp) {
    if (hp < 1000)
        return FloatText(hp);
    if (hp < 1000000)
        return OneDecimal(hp / 1000.0f) + "k";
    return OneDecimal(hp / 1000000.0f) + "m";
}

float Extensions::GetLengthPath(const std::vector<Vector3>& points) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i)
        length += Vector3::Distance(points[i - 1], points[i]);
    return length;
}

Vector3 Extensions::GetPositionAtDistance(const std::vector<Vector3>& points, float distance) {
    PathCursor fromStart;
    return GetPositionAtDistance(points, distance, fromStart);
}

Vector3 Extensions::GetPositionAtDistance(const std::vector<Vector3>& points, float distance, PathCursor& cursor) {
    if (points.empty())
        return {};
    // The lengths before each segment only grow, so no segment before the
    // cursor's can hold a distance beyond the length before it; the sums
    // resumed from the cursor are the very ones a search from the start makes.
    size_t i = 1;
    float sum = 0;
    // The cursor is used only if it names a segment of this list and the distance lies beyond its
    // start. A step backwards, or a fresh cursor with segment 0, searches from the first segment.
    if (cursor.segment >= 1 && cursor.segment < points.size() && cursor.before < distance) {
        i = cursor.segment;
        sum = cursor.before;
    }
    for (; i < points.size(); ++i) {
        Vector3 a = points[i - 1], b = points[i];
        float length = Vector3::Distance(a, b);
        // With points at x = 0, 3 and 7 and a distance of 5, the first segment ends at 3 and is
        // passed. The second reaches 7, so r = 2, the point is 3 + 4 * 2/4 = 5 and the cursor
        // becomes {2, 3}.
        if (sum + length >= distance) {
            cursor = {i, sum};
            float r = distance - sum;
            // Returning b for a zero length avoids a division by zero, and at the segment's end it
            // gives the exact corner. A negative r falls through and extends the line backwards.
            if (length == 0 || (r >= 0 && r >= length))
                return b;
            return a + (b - a) * (r / length);
        }
        // Past the end the cursor rests on the last segment, so further calls out there test one
        // segment instead of the whole list.
        if (i + 1 == points.size())
            cursor = {i, sum};
        sum += length;
    }
    return points.back();
}

} // namespace lw
