/*
 * Gives checked, typed access to one JSON object at a time. Reads fetch their value through
 * Member, which also notes the name as consulted; they then test type and range, and Fault adds
 * any problem to a list shared by all readers of a load. Nested and Element make readers for inner
 * values that use the same list but start with no consulted names. ReportUnknownMembers compares
 * the object's keys with the noted names, so it has to run after the reads.
 */
#include "data/ContentReader.h"

#include "data/NumberText.h"

#include <algorithm>
#include <cmath>

namespace lw {
namespace {

std::string RangeText(float min, float max) {
    return NumberText(min) + " to " + NumberText(max);
}

// Value 12 with the range 0 to 10 gives "must be a whole number from 0 to 10, not 12".
std::string WholeRangeFault(int value, int min, int max) {
    return "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max) + ", not " +
           std::to_string(value);
}

} // namespace

// An empty field drops the middle part, so a fault on a whole file reads "file: message" without a
// doubled colon.
std::string ContentFault::Text() const {
    std::string out = file;
    if (!field.empty())
        out += ": " + field;
    out += ": " + message;
    return out;
}

ContentReader::ContentReader(const Json& json, std::string file, std::vector<ContentFault>& faults, std::string path)
    : m_json(&json), m_file(std::move(file)), m_faults(&faults), m_path(std::move(path)) {}

// An empty name stands for the record itself and gives its own path. At the top of a file the path
// is empty and the bare name is used, without a leading dot; otherwise "[2].data" and "timeAttack"
// give "[2].data.timeAttack".
std::string ContentReader::FieldPath(std::string_view name) const {
    if (name.empty())
        return m_path;
    if (m_path.empty())
        return std::string(name);
    return m_path + "." + std::string(name);
}

// Can be const because it writes to the shared list and not to the reader. The name may already
// carry an index, such as "ids[1]" from ReadEach.
void ContentReader::Fault(std::string_view name, std::string message) const {
    m_faults->push_back(ContentFault{m_file, FieldPath(name), std::move(message)});
}

bool ContentReader::IsObject() const {
    if (m_json->is_object())
        return true;
    Fault({}, "must be a JSON object");
    return false;
}

// Does not note the name as consulted: a member that is only tested here is still reported by
// ReportUnknownMembers.
bool ContentReader::Has(std::string_view name) const {
    return m_json->is_object() && m_json->contains(name);
}

// Tests presence only, so a JSON null passes and its type is left to the read that follows. That
// read notes the name again, which does no harm, as the list is only searched.
bool ContentReader::Require(std::string_view name) {
    m_consulted.emplace_back(name);
    if (Has(name))
        return true;
    Fault(name, "is missing");
    return false;
}

// The name is noted even when the member is absent. The result points into the document and is not
// a copy; a JSON null comes back as a present value, so that, for example, the bool read faults
// it.
const Json* ContentReader::Member(std::string_view name) {
    m_consulted.emplace_back(name);
    if (!m_json->is_object())
        return nullptr;
    auto it = m_json->find(name);
    return it == m_json->end() ? nullptr : &*it;
}

bool ContentReader::Read(std::string_view name, bool& out) {
    const Json* j = Member(name);
    if (!j)
        return true;
    if (!j->is_boolean()) {
        Fault(name, "must be true or false");
        return false;
    }
    out = j->get<bool>();
    return true;
}

bool ContentReader::Read(std::string_view name, int& out, int min, int max) {
    const Json* j = Member(name);
    bool ok = true;
    if (j) {
        // Read into a local first, so a value of the wrong type cannot disturb the default in
        // `out`.
        int v = 0;
        if (JsonCodec<int>::Read(*j, v))
            out = v;
        else {
            Fault(name, "must be a whole number");
            return false;
        }
    }
    // Also reached when the member is absent: a default of 0 with a minimum of 1 is a fault. A
    // present value out of range has already replaced the default and stays in `out`, so callers
    // must heed the result.
    if (out < min || out > max) {
        Fault(name, WholeRangeFault(out, min, max));
        ok = false;
    }
    return ok;
}

// Leaves ranges to its two callers. An absent member returns true so that they go on to check the
// default; whole numbers are accepted as well as fractions.
bool ContentReader::ReadNumber(std::string_view name, float& out) {
    const Json* j = Member(name);
    if (!j)
        return true;
    if (!j->is_number()) {
        Fault(name, "must be a number");
        return false;
    }
    out = float(j->get<double>());
    return true;
}

bool ContentReader::Read(std::string_view name, float& out, float min, float max) {
    if (!ReadNumber(name, out))
        return false;
    // The test for finite is needed because NaN compares false with both bounds and would
    // otherwise pass.
    if (!std::isfinite(out) || out < min || out > max) {
        Fault(name, "must be a number from " + RangeText(min, max) + ", not " + NumberText(out));
        return false;
    }
    return true;
}

bool ContentReader::ReadAbove(std::string_view name, float& out, float above, float max) {
    if (!ReadNumber(name, out))
        return false;
    // The lower bound itself is refused: with `above` at 0, 0 is a fault and 0.5 passes.
    if (!std::isfinite(out) || !(out > above) || out > max) {
        Fault(name, "must be a number above " + NumberText(above) + " and at most " + NumberText(max) + ", not " +
                        NumberText(out));
        return false;
    }
    return true;
}

bool ContentReader::Read(std::string_view name, Vector2& out) {
    const Json* j = Member(name);
    if (!j)
        return true;
    // The size is tested before the elements are indexed, and both elements before `out` is
    // written, so a bad pair never changes just one coordinate.
    if (!j->is_array() || j->size() != 2 || !(*j)[0].is_number() || !(*j)[1].is_number()) {
        Fault(name, "must be a pair of numbers [x, y]");
        return false;
    }
    out = {float((*j)[0].get<double>()), float((*j)[1].get<double>())};
    return true;
}

// Each bad element gets its own fault, but one is enough to drop the list: [1, 9, 7] with the
// range 0 to 5 faults elements 1 and 2, and `out` keeps its old content.
bool ContentReader::Read(std::string_view name, std::vector<int>& out, int min, int max) {
    return ReadEach(name, "must be a list of whole numbers", out, [&](const Json& e, const std::string& at, int& v) {
        if (!JsonCodec<int>::Read(e, v)) {
            Fault(at, "must be a whole number");
            return false;
        }
        if (v < min || v > max) {
            Fault(at, WholeRangeFault(v, min, max));
            return false;
        }
        return true;
    });
}

bool ContentReader::ReadText(std::string_view name, std::string& out) {
    const Json* j = Member(name);
    if (!j)
        return true;
    if (!j->is_string()) {
        Fault(name, "must be a text");
        return false;
    }
    out = j->get<std::string>();
    return true;
}

bool ContentReader::ReadTexts(std::string_view name, std::vector<std::string>& out) {
    const Json* j = Member(name);
    if (!j)
        return true;
    // Unlike the lists read through ReadEach, a wrong element gives one fault for the whole
    // member. An empty array passes.
    if (!j->is_array() || !std::all_of(j->begin(), j->end(), [](const Json& e) { return e.is_string(); })) {
        Fault(name, "must be a list of texts");
        return false;
    }
    // The list given replaces the default instead of being added to it.
    out.clear();
    for (const Json& e : *j)
        out.push_back(e.get<std::string>());
    return true;
}

bool ContentReader::ReadName(std::string_view name, std::string& out) {
    return ReadCheckedName(name, out, IsPlainName, "no plain name (letters, digits, '_' and '-' only)");
}

bool ContentReader::ReadObjectName(std::string_view name, std::string& out) {
    return ReadCheckedName(name, out, IsObjectName,
                           "no object name (letters, digits, '_', '-', inner blanks and parentheses only)");
}

bool ContentReader::ReadCheckedName(std::string_view name, std::string& out, bool (*valid)(std::string_view),
                                    std::string_view what) {
    const Json* j = Member(name);
    if (!j)
        return true;
    if (!j->is_string()) {
        Fault(name, "must be a name");
        return false;
    }
    const std::string& s = j->get_ref<const std::string&>();
    // Empty text is let through here because both validators refuse it. The check runs on a
    // reference into the document, so `out` is written only with an accepted name.
    if (!s.empty() && !valid(s)) {
        Fault(name, "'" + s + "' is " + std::string(what));
        return false;
    }
    out = s;
    return true;
}

bool ContentReader::ReadNames(std::string_view name, std::vector<std::string>& out) {
    return ReadEach(name, "must be a list of names", out, [&](const Json& e, const std::string& at, std::string& v) {
        // The type is tested first because get_ref throws on a value that is no string. An empty
        // element is a fault here, while ReadName accepts an empty text.
        if (!e.is_string() || !IsPlainName(e.get_ref<const std::string&>())) {
            Fault(at, "must be a plain name (letters, digits, '_' and '-' only)");
            return false;
        }
        v = e.get<std::string>();
        return true;
    });
}

// Null can mean absent or of the wrong type, and only the latter leaves a fault; a caller that
// needs the member has to call Require too.
const Json* ContentReader::Object(std::string_view name) {
    const Json* j = Member(name);
    if (j && !j->is_object()) {
        Fault(name, "must be a JSON object");
        return nullptr;
    }
    return j;
}

const Json* ContentReader::Array(std::string_view name) {
    const Json* j = Member(name);
    if (j && !j->is_array()) {
        Fault(name, "must be a list");
        return nullptr;
    }
    return j;
}

// The new reader has its own list of consulted names, so unknown members of the inner object are
// found only if ReportUnknownMembers is called on it as well.
ContentReader ContentReader::Nested(const Json& json, std::string_view name) const {
    return ContentReader(json, m_file, *m_faults, FieldPath(name));
}

// From a reader at "[2]", element 0 of "waves" gets the path "[2].waves[0]".
ContentReader ContentReader::Element(const Json& json, std::string_view arrayName, size_t index) const {
    return ContentReader(json, m_file, *m_faults, FieldPath(arrayName) + "[" + std::to_string(index) + "]");
}

void ContentReader::ReportUnknownMembers() const {
    // Values other than objects have no keys, and asking their iterator for one would throw.
    // IsObject is what reports them.
    if (!m_json->is_object())
        return;
    for (auto it = m_json->begin(); it != m_json->end(); ++it) {
        const std::string& key = it.key();
        if (!key.empty() && key[0] == '_')
            continue;
        // Looks at this level only and matches names exactly, including case.
        if (std::find(m_consulted.begin(), m_consulted.end(), key) == m_consulted.end())
            Fault(key, "is no field of this record");
    }
}

// Relative to the record; Fault puts the record's path in front.
std::string ContentReader::ElementName(std::string_view arrayName, size_t index) {
    return std::string(arrayName) + "[" + std::to_string(index) + "]";
}

bool ContentReader::IsPlainName(std::string_view name) {
    // Needed because all_of is true for an empty range.
    if (name.empty())
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        // Explicit ranges keep the test to ASCII in every locale. Dots and slashes fail, which is
        // what bars ".." and paths.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

// Blanks are refused only at the ends, and parentheses need not match: "Tower (" passes, " Tower"
// does not.
bool ContentReader::IsObjectName(std::string_view name) {
    if (name.empty() || name.front() == ' ' || name.back() == ' ')
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == ' ' || c == '(' || c == ')';
    });
}

} // namespace lw
