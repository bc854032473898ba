// The map-draw command, run as the binary: the picture it writes for each
// screen shape, and the exit codes of what it cannot do.
#include "app/MapDraw.h"
#include "data/MapGeometry.h"
#include "platform/Assets.h"
#include "platform/render/Bitmap.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace lw {
namespace {

std::string MapDrawDir() {
    const char* tmp = std::getenv("LANEWARDEN_TEST_TMP");
    return std::string(tmp ? tmp : "/tmp") + "/map-draw-" + std::to_string(::getpid());
}

int RunMapDraw(const std::string& words) {
    const int status = std::system((std::string(LANEWARDEN_BIN) + " map-draw " + words + " >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Whether the picture has a pixel of the tower points' tap-circle yellow
// within 2 pixels of (x, y), counted from the top-left.
bool YellowNear(const Bitmap& image, int x, int y) {
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const int px = x + dx, py = y + dy;
            if (px < 0 || py < 0 || px >= image.width || py >= image.height)
                continue;
            const uint32_t c = image.pixels[size_t(py) * size_t(image.width) + size_t(px)];
            const int r = int(c & 0xff), g = int(c >> 8 & 0xff), b = int(c >> 16 & 0xff);
            if (r > 200 && g > 170 && b < 110)
                return true;
        }
    return false;
}

// Each tower point of the map drawn where it stands on a picture of the
// screen's size, at both aspects and for both map lists.
TEST(MapDrawCommand, DrawsEveryTowerPointWhereItStands) {
    struct Case {
        const char* flags;
        const char* mapFile;
    };
    const Case cases[] = {{"", "content/stages/map1.json"}, {"--tournament", "content/tournament/map1.json"}};
    const std::string dir = MapDrawDir();
    std::filesystem::create_directories(dir);
    for (const Case& c : cases)
        for (const MapDraw::Aspect& aspect : MapDraw::kAspects) {
            SCOPED_TRACE(std::string(c.mapFile) + " at " + aspect.name);
            const std::string out = dir + "/map.png";
            std::filesystem::remove(out);
            ASSERT_EQ(RunMapDraw(std::string("1 ") + c.flags + " --aspect " + aspect.name + " " + out), 0);
            std::ifstream file(out, std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            std::optional<Bitmap> image = Bitmap::DecodePng(bytes);
            ASSERT_TRUE(image.has_value());
            EXPECT_EQ(image->width, aspect.width);
            EXPECT_EQ(image->height, aspect.height);

            std::ifstream mapFile(std::string(Assets::BuiltInRoot()) + "/" + c.mapFile);
            const nlohmann::json map = nlohmann::json::parse(mapFile);
            // The field with half a unit of margin, centred.
            const float scale = std::min(float(aspect.width) / (2 * MapGeometry::kFieldHalfWidth + 1),
                                         float(aspect.height) / (2 * MapGeometry::kFieldHalfHeight + 1));
            for (const nlohmann::json& point : map["geometry"]["towerPoints"]) {
                const float x = point["position"][0].get<float>() + MapGeometry::kTowerPointTapRadius;
                const float y = point["position"][1].get<float>();
                EXPECT_TRUE(YellowNear(*image, int(std::lround(aspect.width / 2.0f + x * scale)),
                                       int(std::lround(aspect.height / 2.0f - y * scale))))
                    << point["name"].get<std::string>();
            }
        }
    std::filesystem::remove_all(dir);
}

TEST(MapDrawCommand, ExitsNonZeroWhenItCannotDraw) {
    struct Case {
        const char* words;
        int code;
    };
    const Case cases[] = {
        {"", 2},
        {"1", 2},
        {"one out.png", 2},
        {"0 out.png", 2},
        {"1 --aspect 5:4 out.png", 2},
        {"1 --aspect", 2},
        {"1 --zoom out.png", 2},
        {"99 out.png", 1},
        {"21 --tournament out.png", 1},
        {"1 /no-such-folder/out.png", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        EXPECT_EQ(RunMapDraw(c.words), c.code);
    }
    EXPECT_FALSE(std::filesystem::exists("out.png"));
}

} // namespace
} // namespace lw
