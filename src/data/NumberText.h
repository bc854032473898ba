#pragma once
// Numbers as they appear inside player-facing texts: at most seven
// significant digits, trailing zeros dropped, never in exponent form
// ("2", "1.5", "11.7", "30" for the float nearest 30.000002, "9244000").
// Seven digits hide the last-bit noise of single-precision products such as
// (1 - 0.7) x 100, which would otherwise read 30.000002.

#include <cmath>
#include <cstdio>
#include <string>

namespace lw {

inline std::string NumberText(float value) {
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    double v = double(value);
    char buf[64];
    if (std::fabs(v) >= 1e7) {
        std::snprintf(buf, sizeof buf, "%.0f", v);
        return buf;
    }
    std::snprintf(buf, sizeof buf, "%.7g", v);
    std::string s = buf;
    if (s.find('e') != std::string::npos) {
        // Below 1e-4 %g turns to exponents: write the digits out instead.
        std::snprintf(buf, sizeof buf, "%.10f", v);
        s = buf;
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        if (!s.empty() && s.back() == '.')
            s.pop_back();
    }
    if (s == "-0")
        s = "0";
    return s;
}

} // namespace lw
