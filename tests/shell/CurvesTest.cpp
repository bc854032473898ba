/*
 * Checks two small helpers: Bezier, which turns control points into a list of sampled positions,
 * and CSVReader, which splits tab-separated text into cells. The curve tests cover known shapes,
 * the arithmetic behind them and inputs that give no proper curve, and BezierBehavior has to
 * sample its own points in the same way. The sheet tests cover cells addressed by row number and
 * column letter, inside the table and outside it.
 */
#include "ShellTestSupport.h"

#include "shell/Bezier.h"
#include "shell/BezierBehavior.h"
#include "shell/CSVReader.h"

namespace lw {
namespace {

class CurvesTest : public ShellTest {};

TEST_F(CurvesTest, StraightSegmentFromTwoPoints) {
    std::vector<Vector3> curve = Bezier::GetBezier({{0, 0, 5}, {10, 20, 3}}, 0.01f);
    // A step of 0.01 cuts the range from 0 to 1 into 100 parts, which makes 101 samples.
    ASSERT_EQ(curve.size(), 101u);
    EXPECT_EQ(curve.front(), (Vector3{0, 0, 3})) << "z is the last control point's";
    EXPECT_NEAR(curve.back().x, 10, 1e-3);
    EXPECT_NEAR(curve.back().y, 20, 1e-3);
    for (const Vector3& p : curve) {
        EXPECT_NEAR(p.y, 2 * p.x, 1e-3);
        EXPECT_EQ(p.z, 3);
    }
}

TEST_F(CurvesTest, QuadraticMiddleAndCoefficients) {
    std::vector<Vector3> curve = Bezier::GetBezier({{0, 0, 0}, {1, 2, 0}, {2, 0, 0}}, 0.01f);
    ASSERT_EQ(curve.size(), 101u);
    // At the middle the weights are 0.25, 0.5 and 0.25, so x is 0.5 * 1 + 0.25 * 2 = 1 and y is
    // 0.5 * 2 = 1.
    EXPECT_NEAR(curve[50].x, 1, 1e-4);
    EXPECT_NEAR(curve[50].y, 1, 1e-4);
    EXPECT_EQ(Bezier::Combination(7, 3), 35);
    EXPECT_EQ(Bezier::Combination(4, 0), 1);
    EXPECT_EQ(Bezier::Factorial(5), 120);
    EXPECT_EQ(Bezier::Factorial(0), 1);
    EXPECT_EQ(Bezier::Factorial(-3), 1);
}

TEST_F(CurvesTest, DegenerateInputsEndAndStayBounded) {
    EXPECT_TRUE(Bezier::GetBezier({}, 0.01f).empty());
    EXPECT_TRUE(Bezier::GetBezier({{1, 1, 1}}, 0.01f).empty());
    std::vector<Vector3> line = {{0, 0, 0}, {1, 0, 0}};
    // A step of 0 (a routine fed a frame time of 0) must not sample for ever.
    for (float step : {0.0f, -1.0f, 1e-9f, std::nanf("")})
        EXPECT_LE(Bezier::GetBezier(line, step).size(), 1001u) << step;
    // A step beyond the range leaves one sample. A step of 0.5 gives two and not three, so the
    // count is not simply 1 / step + 1.
    EXPECT_EQ(Bezier::GetBezier(line, 5).size(), 1u);
    EXPECT_EQ(Bezier::GetBezier(line, 0.5f).size(), 2u);
}

TEST_F(CurvesTest, SceneCurveSamplesItsPoints) {
    GameObject* o = CreateObject("Path");
    auto* b = o->AddComponent<BezierBehavior>();
    b->listPoint = {{0, 0, 0}, {0, 4, 0}, {4, 4, 1}};
    std::vector<Vector3> curve = b->GetBezier();
    ASSERT_EQ(curve.size(), 101u);
    EXPECT_EQ(curve.front(), (Vector3{0, 0, 1}));
    EXPECT_EQ(b->sizePoint, 0.2f);
}

TEST_F(CurvesTest, SheetCellsByRowAndColumn) {
    CSVReader sheet = CSVReader::FromText("a\tb\nc");
    EXPECT_EQ(sheet.GetValue({1, SheetCollumns::B}), "b");
    EXPECT_EQ(sheet.GetValue({2, SheetCollumns::A}), "c");
    EXPECT_EQ(sheet.GetValue({}), "a") << "the default cell is A1";

    // The blank line is kept as a row with one empty cell, which puts z in row 3, and the tab
    // before it moves it to column B.
    CSVReader raw = CSVReader::FromText("x\t\ty\r\n\n\tz");
    ASSERT_EQ(raw.cellRows.size(), 3u);
    EXPECT_EQ(raw.GetValue({1, SheetCollumns::B}), "");
    EXPECT_EQ(raw.GetValue({1, SheetCollumns::C}), "y\r") << "a carriage return stays with its line";
    EXPECT_EQ(raw.cellRows[1], (std::vector<std::string>{""}));
    EXPECT_EQ(raw.GetValue({3, SheetCollumns::B}), "z");
}

TEST_F(CurvesTest, CellsOutsideTheSheetReadEmpty) {
    CSVReader sheet = CSVReader::FromText("a\tb\nc");
    // Rows count from 1, so row 0 is outside just as row 3 is. Row 2 holds a single cell, so B is
    // outside there although row 1 has it.
    for (SheetCell cell :
         {SheetCell{0, SheetCollumns::A}, SheetCell{3, SheetCollumns::A}, SheetCell{2, SheetCollumns::B},
          SheetCell{1, SheetCollumns::Z}, SheetCell{-4, SheetCollumns::A}, SheetCell{1, SheetCollumns(40)}}) {
        // Emptying the log makes each cell produce its own message.
        logged.clear();
        EXPECT_EQ(sheet.GetValue(cell), "");
        EXPECT_TRUE(Logged("outside the table"));
    }
}

} // namespace
} // namespace lw
