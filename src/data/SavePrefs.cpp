#include "data/SavePrefs.h"

#include "data/EncodingData.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"

#include <cmath>
#include <optional>

namespace lw {
namespace {

// The scrambled entry's value, none when there is none or it is unreadable.
std::optional<float> ReadScrambled(std::string_view key) {
    IPrefStore& store = Prefs();
    std::string encodedKey = EncodingData::Encode(key);
    if (!store.HasKey(encodedKey))
        return std::nullopt;
    // A non-string entry reads as empty text, which decodes to nothing.
    std::optional<float> value = EncodingData::Decode(store.GetString(encodedKey, ""));
    if (!value)
        LW_LOG_WARN("unreadable stored number under '" + std::string(key) + "'; read as missing");
    return value;
}

int FloatToInt(float f) {
    // Truncation toward zero, saturated: a float at or past 2^31 has no int.
    if (f >= 2147483648.0f)
        return 2147483647;
    if (f <= -2147483648.0f)
        return -2147483647 - 1;
    return int(f);
}

} // namespace

void SavePrefs::SetInt(std::string_view key, int value) {
    Prefs().SetString(EncodingData::Encode(key), EncodingData::Encode(float(value)));
    NotePrefsWritten();
}

int SavePrefs::GetInt(std::string_view key, int valueDefault) {
    if (std::optional<float> v = ReadScrambled(key)) {
        if (!std::isnan(*v))
            return FloatToInt(*v);
        LW_LOG_WARN("stored number under '" + std::string(key) + "' is not a number; read as missing");
    }
    int legacy = Prefs().GetInt(key, valueDefault);
    // The default passes through the scrambler on the way back.
    return FloatToInt(float(legacy));
}

void SavePrefs::SetFloat(std::string_view key, float value) {
    Prefs().SetString(EncodingData::Encode(key), EncodingData::Encode(value));
    NotePrefsWritten();
}

float SavePrefs::GetFloat(std::string_view key, float valueDefault) {
    if (std::optional<float> v = ReadScrambled(key))
        return *v;
    return Prefs().GetFloat(key, valueDefault);
}

void SavePrefs::SetString(std::string_view key, std::string_view value) {
    Prefs().SetString(key, value);
    NotePrefsWritten();
}

std::string SavePrefs::GetString(std::string_view key, std::string_view valueDefault) {
    return Prefs().GetString(key, valueDefault);
}

bool SavePrefs::HasKey(std::string_view key) {
    return Prefs().HasKey(key) || Prefs().HasKey(EncodingData::Encode(key));
}

void SavePrefs::DeleteKey(std::string_view key) {
    IPrefStore& store = Prefs();
    store.DeleteKey(key);
    store.DeleteKey(EncodingData::Encode(key));
    NotePrefsWritten();
}

void SavePrefs::DeleteAll() {
    Prefs().DeleteAll();
    NotePrefsWritten();
}

} // namespace lw
