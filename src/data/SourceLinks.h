#pragma once
// The definition each object template was last handed out for. GetSource of
// a definition records itself here under its template's name before the
// template is instantiated, so the unit's data component finds its
// definition when it wakes (Find with the template's name). A template
// shared by two definitions belongs to the one that handed it out last.
//
// The links point into the content registry: installing another registry
// clears them. Frame loop only; a repeated Link of a known name allocates
// nothing.

#include <map>
#include <string>
#include <string_view>

namespace lw {

template <class Definition> class SourceLinks {
public:
    static void Link(std::string_view templateName, const Definition* definition) {
        auto it = Map().find(templateName);
        if (it != Map().end())
            it->second = definition;
        else
            Map().emplace(std::string(templateName), definition);
    }
    static const Definition* Find(std::string_view templateName) {
        auto it = Map().find(templateName);
        return it == Map().end() ? nullptr : it->second;
    }
    static void Clear() { Map().clear(); }

private:
    static std::map<std::string, const Definition*, std::less<>>& Map() {
        static std::map<std::string, const Definition*, std::less<>> links;
        return links;
    }
};

} // namespace lw
