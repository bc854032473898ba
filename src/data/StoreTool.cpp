/*
 * Shows and edits the player's store from the command line. Run checks the words with UsageProblem
 * first, so the code after it may index the arguments freely. Dump walks every key, finds the kind
 * of each entry by probing and undoes the scrambling where it can. The set commands check their
 * value before they touch the store, then write inside a batch whose outcome decides the exit
 * code.
 */
#include "data/StoreTool.h"

#include "data/EncodingData.h"
#include "data/SavePrefs.h"
#include "platform/PrefStore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace lw {
namespace {

enum class StoreToolKind { Int, Float, String };

// The store tells no kinds, but a getter gives its fallback only for a key
// of another kind: two different fallbacks cannot both come back.
std::optional<StoreToolKind> KindOf(const IPrefStore& store, const std::string& key) {
    // A stored text comes back the same whatever the fallback, even when it is "a" itself; for
    // another kind the answers are "a" and "b" and differ.
    if (store.GetString(key, "a") == store.GetString(key, "b"))
        return StoreToolKind::String;
    if (store.GetInt(key, 0) == store.GetInt(key, 1))
        return StoreToolKind::Int;
    // A stored NaN never equals itself, so the comparison misses it. Neither fallback is NaN, so
    // reading one proves that a float is stored.
    if (store.GetFloat(key, 0) == store.GetFloat(key, 1) || std::isnan(store.GetFloat(key, 0)))
        return StoreToolKind::Float;
    // Each getter gave its fallback, so the key is missing or of no known kind; Dump shows it as
    // "raw".
    return std::nullopt;
}

// Length of the well-formed UTF-8 sequence at `s[i]`, or 0.
size_t Utf8Length(const std::string& s, size_t i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    // The top bits of the first byte give the length. A continuation byte (10xxxxxx) cannot start
    // a sequence and gives 0.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size())
        return 0;
    for (size_t k = 1; k < n; ++k)
        if ((byte(i + k) >> 6) != 0x2)
            return 0;
    // The mask keeps the payload of the first byte: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four. C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
    uint32_t cp = n == 1 ? c : c & (0x7F >> n);
    for (size_t k = 1; k < n; ++k)
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    // The smallest code point each length may carry. C0 AF decodes to 0x2F, which fits in one
    // byte, so it is refused as overlong; surrogates and values past 0x10FFFF are refused as well.
    static constexpr uint32_t kMinOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMinOfLength[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

// Stored texts are bytes: a text that is not UTF-8 is shown with each stray
// byte as \xNN (and a backslash as \\), so the dump stays JSON and says so.
Json TextJson(const std::string& text, bool& escaped) {
    size_t i = 0;
    while (i < text.size() && Utf8Length(text, i))
        i += Utf8Length(text, i);
    // Well-formed text is returned untouched, its backslashes still single. They are doubled only
    // in the escaped form, so a reader needs the flag to tell the two apart.
    if (i == text.size())
        return text;
    // Set but never cleared here, so the key and the value of one entry can share the flag.
    escaped = true;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (i = 0; i < text.size();) {
        size_t n = Utf8Length(text, i);
        if (n == 1 && text[i] == '\\') {
            out += "\\\\";
        } else if (n) {
            out.append(text, i, n);
        } else {
            // A stray byte takes one step, so the scan picks up again at the next byte: 61 FF 62
            // becomes a\xffb.
            unsigned char b = static_cast<unsigned char>(text[i]);
            out += "\\x";
            out += kHex[b >> 4];
            out += kHex[b & 0xF];
            n = 1;
        }
        i += n;
    }
    return out;
}

Json NumberJson(float v) {
    // Whole values print without a fraction, 5 and not 5.0. The bound keeps the cast well inside
    // the range of int64_t.
    if (std::isfinite(v) && std::trunc(v) == v && std::fabs(v) < 1e15f)
        return int64_t(v);
    // JSON has no number for infinity or NaN, so they are written as text.
    if (!std::isfinite(v))
        return std::to_string(v);
    return JsonCodec<float>::Write(v);
}

bool ParseInt(const std::string& text, int& out) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be used up: "12x" fails on the leftover, 2147483648 on the range, and a
    // leading plus or space is not accepted.
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

bool ParseFloat(const std::string& text, float& out) {
    // Without this check empty text would pass as 0, since strtof stops at its start, which is
    // also its end.
    if (text.empty())
        return false;
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    // Text such as 1e39 overflows to infinity and is refused, as are "inf" and "nan" typed out.
    return end == text.c_str() + text.size() && std::isfinite(out);
}

int UsageError(std::ostream& err, const std::string& problem) {
    err << "store: " << problem << '\n' << StoreTool::Usage();
    return 2;
}

bool IsSet(const std::string& command) {
    return command == "set-int" || command == "set-float" || command == "set-string";
}

} // namespace

const char* StoreTool::Usage() {
    return "usage: lanewarden [--data-dir DIR] store dump\n"
           "       lanewarden [--data-dir DIR] store get KEY\n"
           "       lanewarden [--data-dir DIR] store set-int|set-float|set-string KEY VALUE\n";
}

std::optional<std::string> StoreTool::UsageProblem(const std::vector<std::string>& args) {
    if (args.empty())
        return "no command (dump, get, set-int, set-float or set-string)";
    const std::string& command = args[0];
    // Words after the command itself. Run relies on these counts when it reads args[1] and
    // args[2].
    const size_t words = args.size() - 1;
    if (command == "dump")
        return words == 0 ? std::nullopt : std::optional<std::string>("dump takes no more words");
    if (command == "get")
        return words == 1 ? std::nullopt : std::optional<std::string>("get takes one key");
    if (IsSet(command))
        return words == 2 ? std::nullopt : std::optional<std::string>(command + " takes a key and a value");
    return "unknown command '" + command + "'";
}

bool StoreTool::Writes(const std::vector<std::string>& args) {
    return !args.empty() && IsSet(args[0]);
}

Json StoreTool::Dump() {
    const IPrefStore& store = Prefs();
    Json entries = Json::array();
    for (const std::string& key : store.Keys()) {
        Json e = Json::object();
        bool escaped = false;
        std::optional<StoreToolKind> kind = KindOf(store, key);
        if (kind == StoreToolKind::String) {
            std::string text = store.GetString(key, "");
            std::optional<std::string> plainKey = EncodingData::DecodeKey(key);
            // An entry is a scrambled number only if both its key and its text decode; otherwise
            // it is listed as a plain string under the key as stored.
            std::optional<float> number = plainKey ? EncodingData::Decode(text) : std::nullopt;
            if (number) {
                e["key"] = TextJson(*plainKey, escaped);
                e["form"] = "number";
                e["value"] = NumberJson(*number);
            } else {
                e["key"] = TextJson(key, escaped);
                e["form"] = "string";
                e["value"] = TextJson(text, escaped);
            }
        } else if (kind == StoreToolKind::Int) {
            e["key"] = TextJson(key, escaped);
            e["form"] = "legacy-int";
            e["value"] = store.GetInt(key, 0);
        } else if (kind == StoreToolKind::Float) {
            e["key"] = TextJson(key, escaped);
            e["form"] = "legacy-float";
            e["value"] = NumberJson(store.GetFloat(key, 0));
        } else {
            e["key"] = TextJson(key, escaped);
            e["form"] = "raw";
            e["value"] = nullptr;
        }
        if (escaped)
            e["escaped"] = true;
        entries.push_back(std::move(e));
    }
    // Sorts by the key as shown, so a scrambled number falls under its plain name. If a legacy
    // number has the same key, the two stay in the order the store listed them.
    std::stable_sort(entries.begin(), entries.end(), [](const Json& a, const Json& b) {
        return a["key"].get<std::string>() < b["key"].get<std::string>();
    });
    return entries;
}

int StoreTool::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (std::optional<std::string> problem = UsageProblem(args))
        return UsageError(err, *problem);
    const std::string& command = args[0];
    if (command == "dump") {
        out << Dump().dump(2) << '\n';
        return 0;
    }
    if (command == "get") {
        const std::string& key = args[1];
        IPrefStore& store = Prefs();
        std::string encoded = EncodingData::Encode(key);
        // The scrambled form wins over a plain one, as in SavePrefs. An entry that does not decode
        // falls through to the plain key.
        if (store.HasKey(encoded)) {
            if (std::optional<float> v = EncodingData::Decode(store.GetString(encoded, ""))) {
                out << NumberJson(*v).dump() << '\n';
                return 0;
            }
        }
        if (!store.HasKey(key)) {
            err << "no key '" << key << "' in the store\n";
            return 1;
        }
        std::optional<StoreToolKind> kind = KindOf(store, key);
        if (kind == StoreToolKind::String)
            out << store.GetString(key, "") << '\n';
        else if (kind == StoreToolKind::Int)
            out << store.GetInt(key, 0) << '\n';
        else
            out << NumberJson(store.GetFloat(key, 0)).dump() << '\n';
        return 0;
    }
    const std::string& key = args[1];
    const std::string& value = args[2];
    if (key.empty()) {
        err << "the key is empty\n";
        return 2;
    }
    // Values are parsed before the batch opens, so a bad one leaves the store as it was.
    int i = 0;
    float f = 0;
    if (command == "set-int" && !ParseInt(value, i)) {
        err << "not a whole number: '" << value << "'\n";
        return 2;
    }
    if (command == "set-float" && !ParseFloat(value, f)) {
        err << "not a number: '" << value << "'\n";
        return 2;
    }
    // The setters return nothing, so failure shows only in the batch's result or in this counter.
    // Comparing with the earlier count keeps older failures from being blamed on this write.
    const uint64_t failedBefore = Prefs().FailedWrites();
    PrefBatch batch;
    if (command == "set-int")
        SavePrefs::SetInt(key, i);
    else if (command == "set-float")
        SavePrefs::SetFloat(key, f);
    else
        SavePrefs::SetString(key, value);
    if (!batch.Commit() || Prefs().FailedWrites() != failedBefore) {
        err << "the value of '" << key << "' did not reach the store\n";
        return 1;
    }
    return 0;
}

} // namespace lw
