// The set-up file's writer and reader on their own, without the window: the layout, exact
// numbers, the field rules, the messages of the three rejections and every broken file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>
#include <limits>
#include <fstream>
#include <sstream>

#include "setup_file/broken_files.h"

namespace fluvane {
namespace {

using setupfile::ReadResult;
using Outcome = ReadResult::Outcome;

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void ExpectSameSetUp(const setupfile::SetUp& a, const setupfile::SetUp& b) {
  EXPECT_EQ(a.NDifferenceScheme, b.NDifferenceScheme);
  EXPECT_EQ(a.NGridCells, b.NGridCells);
  EXPECT_EQ(a.NPlotsPerPeriod, b.NPlotsPerPeriod);
  EXPECT_EQ(a.NSelected, b.NSelected);
  const double av[] = {a.SoundSpeed0, a.CourantNumber, a.RhoMax, a.RhoMin, a.PMax,
                       a.PMin,        a.VXMax,         a.VXMin,  a.Periods};
  const double bv[] = {b.SoundSpeed0, b.CourantNumber, b.RhoMax, b.RhoMin, b.PMax,
                       b.PMin,        b.VXMax,         b.VXMin,  b.Periods};
  for (int i = 0; i < 9; ++i) EXPECT_TRUE(SameBits(av[i], bv[i])) << i << ": " << av[i];
  ASSERT_EQ(a.rows.size(), b.rows.size());
  for (std::size_t k = 0; k < a.rows.size(); ++k) {
    EXPECT_EQ(a.rows[k].cell, b.rows[k].cell) << k;
    for (auto m : {&setupfile::Row::x, &setupfile::Row::rho, &setupfile::Row::p,
                   &setupfile::Row::vx})
      EXPECT_TRUE(SameBits(a.rows[k].*m, b.rows[k].*m)) << k << ": " << a.rows[k].*m;
  }
}

TEST(SetUpFile, WrittenFileReadsBackToTheSameDoubles) {
  setupfile::SetUp s = testing::SmallSetUp();
  // Values whose shortest digits are long, tiny, huge or signed zero.
  s.SoundSpeed0 = 1.0 / 3.0;
  s.CourantNumber = 0.1 + 0.2;
  s.RhoMax = std::numeric_limits<double>::max();
  s.RhoMin = std::numeric_limits<double>::denorm_min();
  s.PMax = 1e-7;
  s.PMin = -1e-300;
  s.VXMax = 123456789012345678.0;
  s.VXMin = -0.0;
  s.Periods = 2.0 / 3.0;
  s.rows[1].x = 0.5 - 1e-7;
  s.rows[2].x = 0.5 + 1e-7;
  s.rows[2].rho = 1 / 1.4;
  s.rows[2].vx = -std::sqrt(2.0);
  const ReadResult r = setupfile::Read(setupfile::Write(s));
  ASSERT_EQ(r.outcome, Outcome::Accepted) << r.message;
  ExpectSameSetUp(r.setup, s);
}

TEST(SetUpFile, LayoutHasQuotedTextsFixedColumnsAndCrLf) {
  const std::string text = setupfile::Write(testing::SmallSetUp());
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find("\r\n", at);
    ASSERT_NE(end, std::string::npos);
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
  ASSERT_EQ(lines.size(), 13u + 2u + 4u);
  // Key at column 1 followed by its comma, blanks, the value at column 25.
  const auto key_line = [](const std::string& key, const std::string& value) {
    std::string l = "\"" + key + "\",";
    return l + std::string(24 - l.size(), ' ') + value;
  };
  EXPECT_EQ(lines[0], key_line("NDifferenceScheme", "3"));
  EXPECT_EQ(lines[1], key_line("NGridCells", "10"));
  EXPECT_EQ(lines[3], key_line("CourantNumber", "0.85"));
  EXPECT_EQ(lines[12], key_line("NSelected", "2"));
  EXPECT_EQ(lines[13], "\"\"");
  // Columns counted from 1: header words at 1, 20, 45, 70, 95; rows at 1, 15, 40, 65, 90.
  const std::string& header = lines[14];
  EXPECT_EQ(header.find("\"MSelected\""), 0u);
  EXPECT_EQ(header.find("\"X\""), 19u);
  EXPECT_EQ(header.find("\"Rho\""), 44u);
  EXPECT_EQ(header.find("\"P\""), 69u);
  EXPECT_EQ(header.find("\"VX\""), 94u);
  const std::string& row = lines[17];  // entry 2: 7, 0.7 - 1e-7, 0.125, 0.1, 0.25
  EXPECT_EQ(row.substr(0, 2), "7,");
  EXPECT_EQ(row.substr(14, 19), "0.6999999,         ");
  EXPECT_EQ(row.substr(39, 6), "0.125,");
  EXPECT_EQ(row.substr(64, 4), "0.1,");
  EXPECT_EQ(row.substr(89), "0.25");
  EXPECT_EQ(lines[15].substr(14, 7), "-1E-07,");
}

TEST(SetUpFile, LineEndsPaddingLineBreaksAndAByteOrderMarkDoNotMatter) {
  const setupfile::SetUp s = testing::SmallSetUp();
  const std::string crlf = setupfile::Write(s);
  std::string lf, cr, one_line, tabs;
  for (char c : crlf) {
    if (c != '\r') lf += c;
    if (c != '\n') cr += c;
  }
  // Every line end as a comma, and blanks as tabs, and a comma at a line's end.
  for (std::size_t i = 0; i < lf.size(); ++i) one_line += lf[i] == '\n' ? ',' : lf[i];
  for (char c : lf) tabs += c == ' ' ? '\t' : c;
  const std::string trailing_commas = testing::Replaced(lf, "\"\"\n", "\"\",  \n");
  // Editors that save UTF-8 may begin the file with a byte-order mark.
  const std::string bom = "\xEF\xBB\xBF";
  for (const std::string& text :
       {lf, cr, one_line, tabs, trailing_commas, bom + crlf, bom + lf}) {
    const ReadResult r = setupfile::Read(text);
    ASSERT_EQ(r.outcome, Outcome::Accepted) << r.message;
    ExpectSameSetUp(r.setup, s);
  }
}

// The byte-order mark counts nothing towards the size limit: a file of the largest size with
// a mark before it is read, one byte more is refused.
TEST(SetUpFile, AByteOrderMarkDoesNotCountTowardsTheSizeLimit) {
  const std::string good = setupfile::Write(testing::SmallSetUp());
  const std::string largest = good + std::string(setupfile::kMaxFileBytes - good.size(), ' ');
  const std::string mark(setupfile::kByteOrderMark);
  EXPECT_EQ(setupfile::Read(mark + largest).outcome, Outcome::Accepted);
  const ReadResult larger = setupfile::Read(mark + largest + " ");
  ASSERT_EQ(larger.outcome, Outcome::Refused);
  EXPECT_NE(larger.message.find("larger than any set-up file"), std::string::npos);
}

TEST(SetUpFile, TwoControlPointsMayShareACell) {
  // A jump on the edge of the last cell (a two-state set-up on 6 cells with its jump at 0.8):
  // the points beside the jump are cells 5 and 6, and the last point is cell 6 again.
  setupfile::SetUp s = testing::SmallSetUp();
  s.NGridCells = 6;
  s.NSelected = 4;
  s.rows = {{0, -1e-7, 1, 1000, -19.59745},     {1, 1e-7, 1, 1000, -19.59745},
            {5, 0.8 - 1e-7, 1, 1000, -19.59745}, {6, 0.8 + 1e-7, 1, 0.01, -19.59745},
            {6, 1 - 1e-7, 1, 0.01, -19.59745},   {7, 1 + 1e-7, 1, 0.01, -19.59745}};
  const ReadResult r = setupfile::Read(setupfile::Write(s));
  ASSERT_EQ(r.outcome, Outcome::Accepted) << r.message;
  ExpectSameSetUp(r.setup, s);
  // And at the first cell.
  s.rows[2] = {1, 0.2 - 1e-7, 1, 1000, -19.59745};
  s.rows[3].cell = 2;
  s.rows[4].cell = 5;
  const ReadResult first = setupfile::Read(setupfile::Write(s));
  ASSERT_EQ(first.outcome, Outcome::Accepted) << first.message;
  ExpectSameSetUp(first.setup, s);
}

// One cell holds one density, pressure and velocity: the rebuild's Select on a cell replaces
// what the cell held, so two points on one cell are taken only with the same values.
TEST(SetUpFile, TwoPointsOnOneCellMustCarryTheSameValues) {
  // The start-up list with its jump moved onto cell 40.
  setupfile::SetUp s = testing::SmallSetUp();
  s.NGridCells = 400;
  s.NSelected = 6;
  s.rows = {{0, -1e-7, 1, 1000, 0},        {1, 1e-7, 1, 1000, 0},
            {40, 0.0975001, 1, 1000, 0},   {40, 0.0999999, 1, 0.01, 0},
            {360, 0.8999999, 1, 0.01, 0},  {361, 0.9000001, 1, 100, 0},
            {400, 0.9999999, 1, 100, 0},   {401, 1.0000001, 1, 100, 0}};
  const ReadResult jump = setupfile::Read(setupfile::Write(s));
  ASSERT_EQ(jump.outcome, Outcome::Refused);
  EXPECT_NE(jump.message.find("The list rows of entries 2 and 3 both have cell 40, but not the "
                              "same values (density 1, pressure 1000, velocity 0; density 1, "
                              "pressure 0.01, velocity 0)"),
            std::string::npos)
      << jump.message;
  EXPECT_NE(jump.message.find("This input file will be ignored."), std::string::npos);

  // Each value alone makes the difference; the same three values are taken.
  for (auto value : {&setupfile::Row::rho, &setupfile::Row::p, &setupfile::Row::vx}) {
    s.rows[3] = s.rows[2];
    s.rows[3].x = 0.0999999;
    s.rows[3].*value = 2 * s.rows[3].*value + 1;
    const ReadResult r = setupfile::Read(setupfile::Write(s));
    ASSERT_EQ(r.outcome, Outcome::Refused);
    EXPECT_NE(r.message.find("entries 2 and 3 both have cell 40"), std::string::npos) << r.message;
  }
  s.rows[3] = s.rows[2];
  s.rows[3].x = 0.0999999;
  const ReadResult same = setupfile::Read(setupfile::Write(s));
  ASSERT_EQ(same.outcome, Outcome::Accepted) << same.message;
  ExpectSameSetUp(same.setup, s);
}

// Points of one velocity get a velocity axis 5 % of the sound speed of cell 1 beyond them,
// cell 1 as the rebuild holds it at that moment. A list is refused only where that speed is
// no number; what the list holds elsewhere does not matter.
TEST(SetUpFile, OnlyASoundSpeedOfCell1ThatIsNoNumberRefusesAList) {
  using Row = setupfile::Row;
  const auto at = [](int cell, double rho, double p) {
    return Row{cell, cell / 400.0 - 1e-7, rho, p, 0};
  };
  struct Case {
    const char* name;
    std::vector<Row> points;             // entries 0 to NSelected
    const char* refusal = nullptr;       // a part of the message; none: taken
  };
  const Case cases[] = {
      {"a huge pressure inside, density 1 everywhere",
       {at(0, 1, 1000), at(1, 1, 1000), at(40, 1, 1000), at(200, 1, 1e301), at(360, 1, 100)}},
      {"a huge pressure inside and a small density elsewhere",
       {at(0, 1, 1), at(1, 1, 1), at(200, 1, 1e306), at(300, 1e-3, 1)}},
      {"a huge pressure on cell 1 over entry 0's small density",
       {at(0, 1e-8, 1), at(1, 1e-8, 1e301), at(200, 1, 1)},
       "The list row of entry 1 has the pressure 1E+301 and the row of entry 0 the density "
       "1E-08: the sound speed of such a gas in cell 1"},
      {"entry 0 alone, with the first point further in",
       {at(0, 1e-8, 1e301), at(40, 1, 1), at(200, 1, 1)},
       "The list row of entry 0 has the pressure 1E+301 and the density 1E-08"},
      {"cell 1 on the line from cell 0 to the first point",
       {at(0, 1, 1), at(2, 1e-8, 1.5e308), at(200, 1, 1)},
       "The list rows of entries 0 and 1 have the pressures 1 and 1.5E+308 and the densities 1 "
       "and 1E-08, and cell 1 lies on the line between them"},
      {"the same line reaching a number", {at(0, 1, 1), at(2, 1e-8, 1.2e308), at(200, 1, 1)}},
      {"a density the box shows as 0",
       {at(0, 1e-7, 2e300), at(1, 1e-7, 2e300), at(200, 1, 1)},
       "the density 1E-07 (1E-08 as its box gives it back)"},
      {"a second point on cell 1 sets its pressure there",
       {at(0, 1, 1), at(1, 1e-8, 1.5e300), at(1, 1e-8, 1.5e300), at(200, 1, 1)},
       "The list row of entry 2 has the pressure 1.5E+300 and the row of entry 1 the density "
       "1E-08: the sound speed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setupfile::SetUp s = testing::SmallSetUp();
    s.NGridCells = 400;
    s.rows = c.points;
    s.rows.push_back({401, 1 + 1e-7, 1, 1, 0});
    s.NSelected = static_cast<int>(s.rows.size()) - 2;
    const ReadResult r = setupfile::Read(setupfile::Write(s));
    if (!c.refusal) {
      EXPECT_EQ(r.outcome, Outcome::Accepted) << r.message;
      continue;
    }
    ASSERT_EQ(r.outcome, Outcome::Refused);
    EXPECT_NE(r.message.find(c.refusal), std::string::npos) << r.message;
  }
}

// The rebuild lays a file's list on the cells the file names, whatever its positions say: a
// point written for cell 3 at a position inside cell 1 is checked where it stands, on cell 3,
// with cell 1 on the line from cell 0 to it. Were it to stand on cell 1, the huge pressure
// over its density would leave cell 1 no sound speed.
TEST(SetUpFile, AFileIsCheckedOnTheCellsItNames) {
  setupfile::SetUp s = testing::SmallSetUp();
  s.NGridCells = 400;
  s.rows = {{0, -1e-7, 1, 1, 0}, {3, 0.001, 0.5, 1e308, 0}, {200, 0.5 - 1e-7, 1, 1, 0},
            {401, 1 + 1e-7, 1, 1, 0}};
  s.NSelected = 2;
  const ReadResult here = setupfile::Read(setupfile::Write(s));
  EXPECT_EQ(here.outcome, Outcome::Accepted) << here.message;
  s.rows[1].cell = 1;
  const ReadResult on_cell_1 = setupfile::Read(setupfile::Write(s));
  ASSERT_EQ(on_cell_1.outcome, Outcome::Refused);
  EXPECT_NE(on_cell_1.message.find("entry 1 has the pressure 1E+308 and the density 0.5"),
            std::string::npos)
      << on_cell_1.message;
}

TEST(SetUpFile, ReaderTakesNumbersAsTheBoxesDo) {
  // Whole numbers round halves to even; exponents in E or D; the header may be written
  // without quotes; no list rows but the two end entries.
  const std::string text =
      "\"NDifferenceScheme\", 2.5\n\"NGridCells\", 12.5\n\"SoundSpeed0\", 1D0\n"
      "\"CourantNumber\", .5\n\"RhoMax\", +2\n\"RhoMin\", 1e-400\n\"PMax\", 3E+2\n"
      "\"PMin\", -0\n\"VXMax\", 1\n\"VXMin\", -1\n\"Periods\", 2\n"
      "\"NPlotsPerPeriod\", 3.5\n\"NSelected\", 0\n\"\"\nMSelected, X, Rho, P, VX\n"
      "0, 0, 1, 1, 0\n13, 1, 2, 2, 0.5\n";
  const ReadResult r = setupfile::Read(text);
  ASSERT_EQ(r.outcome, Outcome::Accepted) << r.message;
  EXPECT_EQ(r.setup.NDifferenceScheme, 2);
  EXPECT_EQ(r.setup.NGridCells, 12);
  EXPECT_EQ(r.setup.SoundSpeed0, 1.0);
  EXPECT_EQ(r.setup.CourantNumber, 0.5);
  EXPECT_EQ(r.setup.RhoMax, 2.0);
  EXPECT_EQ(r.setup.RhoMin, 0.0);
  EXPECT_EQ(r.setup.PMax, 300.0);
  EXPECT_EQ(r.setup.NPlotsPerPeriod, 4);
  ASSERT_EQ(r.setup.rows.size(), 2u);
  EXPECT_EQ(r.setup.rows[1].cell, 13);
  EXPECT_EQ(r.setup.rows[1].vx, 0.5);
}

TEST(SetUpFile, EveryBrokenFileIsRefusedOrEndsWithoutASetUp) {
  for (const testing::BrokenFile& f : testing::BrokenFiles()) {
    SCOPED_TRACE(f.name);
    const ReadResult r = setupfile::Read(f.bytes);
    EXPECT_EQ(r.outcome, f.outcome);
    if (f.outcome == Outcome::Refused) {
      EXPECT_NE(r.message.find(f.message_part), std::string::npos) << r.message;
      EXPECT_LT(r.message.size(), 2000u);  // a huge field is not copied into the message
    } else {
      EXPECT_TRUE(r.message.empty()) << r.message;
    }
  }
}

TEST(SetUpFile, CutAtAnyByteNeverGivesMoreThanTheFileHeld) {
  const std::string good = setupfile::Write(testing::SmallSetUp());
  const std::size_t last_field = good.find_last_of(',') + 1;
  for (std::size_t n = 0; n < good.size(); ++n) {
    const ReadResult r = setupfile::Read(good.substr(0, n));
    // Only a cut inside the very last number can still give a whole set-up.
    if (n <= last_field) {
      EXPECT_NE(r.outcome, Outcome::Accepted) << n;
    }
  }
}

TEST(SetUpFile, TheReadmeExampleIsASetUpFile) {
  // The indented lines of the README from the first key line to the first line that is not
  // indented, as an editor saves them: LF line ends.
  std::ifstream readme(README_PATH);
  ASSERT_TRUE(readme);
  std::string line, text;
  bool in_example = false;
  while (std::getline(readme, line)) {
    if (line.rfind("    \"NDifferenceScheme\"", 0) == 0) in_example = true;
    if (in_example && line.rfind("    ", 0) != 0) break;
    if (in_example) text += line.substr(4) + "\n";
  }
  const ReadResult r = setupfile::Read(text);
  ASSERT_EQ(r.outcome, Outcome::Accepted) << r.message << text;
  EXPECT_EQ(r.setup.NGridCells, 100);
  ASSERT_EQ(r.setup.rows.size(), 7u);
  EXPECT_EQ(r.setup.rows[3].cell, 31);
  EXPECT_EQ(r.setup.rows[3].x, 0.3000001);
}

}  // namespace
}  // namespace fluvane
