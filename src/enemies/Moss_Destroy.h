#pragma once
// The moss's death: no gold; its successor takes its place. At the release
// (once per death, see EnemySplitDeath) the moss moves 1 away from the camera
// (z + 1); one enemy drawn by weight from dataRevivals (GetIdRandom) comes
// through the shared step at the moss's position, on its road and lane at
// its distance; a pooled mire of mireSource (a template name) is left where
// it fell, and one of `sounds` plays. An empty list releases nothing.

#include "enemies/EnemySplitDeath.h"
#include "enemies/Enemy_Data.h"
#include "platform/Random.h"

#include <optional>
#include <span>

namespace lw {

struct RevivalStruct {
    int seed = 0;
    const EnemyDatabase* database = nullptr;
};

// {"seed": weight, "database": "enemyN"}.
template <> struct FieldCodec<RevivalStruct> {
    static bool Read(const nlohmann::json& j, RevivalStruct& out, const RefMap& refs);
    static void Copy(RevivalStruct& d, const RevivalStruct& s, const RefMap&) { d = s; }
};

class Moss_Destroy final : public EnemySplitDeath {
public:
    std::vector<RevivalStruct> dataRevivals;
    std::string mireSource;

    // The weighted pick: r uniform in [0, sum of seeds), the first entry at
    // which r falls below the running sum; the first entry when the sum is
    // 0; none for an empty list (or an entry without a definition).
    static std::optional<EnemyID> GetIdRandom(std::span<const RevivalStruct> entries, RandomSource& random);

    static void Reflect(Fields<Moss_Destroy>& f) {
        ReflectBase(f);
        f.Field("dataRevivals", &Moss_Destroy::dataRevivals).Field("mireSource", &Moss_Destroy::mireSource);
    }

protected:
    void Release(std::vector<EnemyID>& released) override;
};

} // namespace lw
