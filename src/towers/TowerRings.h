#pragma once
// What a tower point asks of the build and upgrade rings: open one on the
// point, close them, and whether one is open on the point. Without a ring
// in the scene every call does nothing (false).

namespace lw {

class TowerPoint;

class TowerRings {
public:
    static void OpenBuilder(TowerPoint* point);
    static void OpenUpgrader(TowerPoint* point);
    static void CloseBuilder();
    static void CloseUpgrader();
    static bool IsBuilderOpenOn(const TowerPoint* point);
    static bool IsUpgraderOpenOn(const TowerPoint* point);
    // The point is going away: a ring open on it closes.
    static void Forget(const TowerPoint* point);
};

} // namespace lw
