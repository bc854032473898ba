#pragma once
// The cloud half of the online layer with the game's content loaded, the
// player signed in and the client on the local store of the test's folder
// ("operator-1" writes anything).

#include "CloudTestSupport.h"

#include "data/ResourcesData.h"

namespace lw {

class PlayerRecordsTest : public CloudServicesTest {
protected:
    explicit PlayerRecordsTest(bool signIn = true) {
        EXPECT_TRUE(ResourcesData::Load().empty());
        if (signIn)
            id = SignIn();
        UseStore({"operator-1"});
    }
    ~PlayerRecordsTest() override { ResourcesData::Unload(); }

    // Reads as the operator (who reads everything).
    nlohmann::json Peek(const CloudPath& path) {
        std::unique_ptr<ICloudDatabase> op = Device("operator-1");
        bool done = false;
        nlohmann::json value;
        op->Get(path, [&](const CloudSnapshot& s) { done = true, value = s.value; });
        EXPECT_TRUE(Wait([&] { return done; }));
        return value;
    }

    std::string id;
};

} // namespace lw
