#pragma once
// Reading the game's content files: one JSON object at a time, each member
// checked as it is read, every problem kept as a ContentFault that names the
// file and the field. Reading never stops at a fault: the field keeps its
// default and the next one is read, so one pass lists every fault of a file.
//
// Contract
// - Members are optional unless Require is called: an absent member keeps
//   the value already in `out`. A present member of the wrong JSON type is a
//   fault and keeps `out`.
// - Ranges apply to the resulting value, present or not, so a record that
//   leaves out a field whose default is out of range (a reload time of 0) is
//   reported too.
// - Enumerations are written by value name ("dylan") or number; a name or
//   number that is no defined value is a fault.
// - Names of templates and sprites are plain names (letters, digits, '_',
//   '-'): never paths, so content cannot reach outside its folders.
// - ReportUnknownMembers names every member that no read consulted, which
//   catches misspelt field names. Members beginning with '_' are notes for
//   authors and are skipped.
// - A reader refers to its JSON and its fault list; both must outlive it.

#include "data/EnumNames.h"
#include "data/JsonParse.h"
#include "platform/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

struct ContentFault {
    std::string file;
    // A path inside the file: "[2].data.timeAttack", "waves[0].groups[1].enemyID";
    // empty for the file as a whole.
    std::string field;
    std::string message;

    // "file: field: message".
    std::string Text() const;
};

// The most of any price, count or amount in content: stored integers pass
// through a single-precision float, exact up to this value.
inline constexpr int kContentMaxAmount = 16'777'216;
// Ranges shared by the fields of the definitions: stats (hit points,
// damage), seconds, reaches (the battle field is 24 by 18 world units) and
// speeds in world units per second.
inline constexpr float kStatMax = 1e9f;
inline constexpr float kTimeMax = 3600.0f;
inline constexpr float kReachMax = 30.0f;
inline constexpr float kSpeedMax = 100.0f;

class ContentReader {
public:
    ContentReader(const Json& json, std::string file, std::vector<ContentFault>& faults, std::string path = {});

    const Json& json() const { return *m_json; }
    const std::string& file() const { return m_file; }
    const std::string& path() const { return m_path; }
    // The path of a member of this object.
    std::string FieldPath(std::string_view name) const;

    // Records a fault on a member (empty name: on this object).
    void Fault(std::string_view name, std::string message) const;
    // False (and a fault) when this is not a JSON object.
    bool IsObject() const;
    bool Has(std::string_view name) const;
    // False (and a fault) when the member is absent.
    bool Require(std::string_view name);

    bool Read(std::string_view name, bool& out);
    bool Read(std::string_view name, int& out, int min, int max);
    bool Read(std::string_view name, float& out, float min, float max);
    // A number strictly above `above` and at most `max`.
    bool ReadAbove(std::string_view name, float& out, float above, float max);
    bool Read(std::string_view name, Vector2& out);
    bool Read(std::string_view name, std::vector<int>& out, int min, int max);
    // Any text (a localisation key, a display text, a sound key).
    bool ReadText(std::string_view name, std::string& out);
    bool ReadTexts(std::string_view name, std::vector<std::string>& out);
    // A template or sprite name (see the header comment); empty is allowed.
    bool ReadName(std::string_view name, std::string& out);
    bool ReadNames(std::string_view name, std::vector<std::string>& out);
    // A scene object's name ("TowerPoint (3)"): a plain name that may also hold
    // inner blanks and parentheses, never a '/' (object paths split on it).
    bool ReadObjectName(std::string_view name, std::string& out);

    template <class E> bool ReadEnum(std::string_view name, E& out) {
        const Json* j = Member(name);
        return !j || EnumValue(*j, name, out);
    }
    template <class E> bool ReadEnums(std::string_view name, std::vector<E>& out) {
        return ReadEach(name, "must be a list", out,
                        [&](const Json& e, const std::string& at, E& v) { return EnumValue(e, at, v); });
    }

    // The member as an object, or null (a fault when it is present and no object).
    const Json* Object(std::string_view name);
    // The member as an array, or null (a fault when it is present and no array).
    const Json* Array(std::string_view name);
    // A reader of a nested value at `path` + "." + name (object members) or
    // "[i]" (array elements), sharing this reader's file and faults.
    ContentReader Nested(const Json& json, std::string_view name) const;
    ContentReader Element(const Json& json, std::string_view arrayName, size_t index) const;

    // Faults on every member that no read consulted (see the header comment).
    void ReportUnknownMembers() const;

    std::vector<ContentFault>& faults() const { return *m_faults; }

    // A plain name: letters, digits, '_' and '-'; never empty.
    static bool IsPlainName(std::string_view name);
    static bool IsObjectName(std::string_view name);

private:
    bool ReadCheckedName(std::string_view name, std::string& out, bool (*valid)(std::string_view),
                         std::string_view what);
    const Json* Member(std::string_view name);
    // A present member that is a number goes to `out`; false (and a fault) for any other JSON type.
    bool ReadNumber(std::string_view name, float& out);
    // "name[index]".
    static std::string ElementName(std::string_view arrayName, size_t index);

    // A list member read element by element: `readOne(element, "name[i]", value)`
    // records the element's own fault and returns false. `out` takes the list
    // only when every element reads.
    template <class T, class ReadOne>
    bool ReadEach(std::string_view name, const char* notAList, std::vector<T>& out, ReadOne&& readOne) {
        const Json* j = Member(name);
        if (!j)
            return true;
        if (!j->is_array()) {
            Fault(name, notAList);
            return false;
        }
        std::vector<T> values;
        bool ok = true;
        for (size_t i = 0; i < j->size(); ++i) {
            T v{};
            if (readOne((*j)[i], ElementName(name, i), v))
                values.push_back(std::move(v));
            else
                ok = false;
        }
        if (ok)
            out = std::move(values);
        return ok;
    }

    template <class E> bool EnumValue(const Json& j, std::string_view at, E& out) const {
        if (j.is_string()) {
            if (auto v = EnumFromName<E>(j.get_ref<const std::string&>())) {
                out = *v;
                return true;
            }
            Fault(at, "unknown value '" + j.get<std::string>() + "'");
            return false;
        }
        if (j.is_number_integer()) {
            int64_t n = j.get<int64_t>();
            if (n >= INT32_MIN && n <= INT32_MAX && !EnumName(static_cast<E>(n)).empty()) {
                out = static_cast<E>(n);
                return true;
            }
            Fault(at, "unknown value " + std::to_string(n));
            return false;
        }
        Fault(at, "must be a value name or number");
        return false;
    }

    const Json* m_json;
    std::string m_file;
    std::vector<ContentFault>* m_faults;
    std::string m_path;
    std::vector<std::string> m_consulted;
};

} // namespace lw
