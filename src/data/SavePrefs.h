#pragma once
// The store facade of all player data, over the platform preference store
// (lw::Prefs()).
//
// - Integers and floats are written scrambled (EncodingData) under the
//   encoded key; strings are written plain under the plain key.
// - A stored integer passes through a single-precision float: exact up to
//   16,777,216 in magnitude, rounded beyond (16,777,217 reads 16,777,216),
//   and saturated at the int range (2,147,483,647 reads 2,147,483,647).
// - Reads of numbers fall back to a legacy plain number under the plain key,
//   then to the caller's default. A scrambled entry that cannot be decoded
//   (or, for an integer, decodes to no number) reads as missing.
// - Nothing is cached: every read goes to the store. Every write is noted
//   (NotePrefsWritten), so that a caller may keep a value it read while
//   PrefsRevision() stays the same.
// - Frame loop only.

#include <string>
#include <string_view>

namespace lw {

class SavePrefs {
public:
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int valueDefault = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float valueDefault = 0);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view valueDefault = {});

    // Whether the key holds a value in any of its forms.
    static bool HasKey(std::string_view key);
    // Removes every form of the key: the scrambled number, the plain string
    // and a legacy plain number.
    static void DeleteKey(std::string_view key);
    // Empties the game's own store (and nothing else).
    static void DeleteAll();
};

} // namespace lw
