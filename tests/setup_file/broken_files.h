// A small valid set-up file and a table of broken ones made from it: each rejection of the
// reader, each value the window cannot take, files that end early, odd bytes and huge fields.
// The reader's own tests and the window's tests both run the table.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "setup_file.h"

namespace fluvane::testing {

// Ten cells, control points at cells 3 and 7 between the two end entries.
inline setupfile::SetUp SmallSetUp() {
  // Rows hold cell, position, density, pressure and velocity; entry 0 sits on cell 0 and the last
  // on cell 11, one past the ten cells, and NSelected counts only the two rows between them.
  setupfile::SetUp s;
  s.NDifferenceScheme = 3;
  s.NGridCells = 10;
  s.SoundSpeed0 = 1;
  s.CourantNumber = 0.85;
  s.RhoMax = 1.05;
  s.RhoMin = 0.1;
  s.PMax = 1.2;
  s.PMin = 0.05;
  s.VXMax = 0.5;
  s.VXMin = -0.5;
  s.Periods = 1.5;
  s.NPlotsPerPeriod = 40;
  s.NSelected = 2;
  s.rows = {{0, -1e-7, 1, 1, 0},
            {3, 0.3 - 1e-7, 1, 1, 0},
            {7, 0.7 - 1e-7, 0.125, 0.1, 0.25},
            {11, 1 + 1e-7, 0.125, 0.1, 0}};
  return s;
}

// `text` with the first `from` replaced by `to`.
inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  // Only the first match is replaced; where `from` is absent the text comes back unchanged.
  const std::size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

struct BrokenFile {
  const char* name;
  std::string bytes;
  setupfile::ReadResult::Outcome outcome;
  // Empty for files that end early; a refused file left empty here gets the closing sentence of
  // every refusal below.
  std::string message_part;  // a part of the refusal's message
};

inline std::vector<BrokenFile> BrokenFiles() {
  using Outcome = setupfile::ReadResult::Outcome;
  // The writer ends its lines with CR LF, which both lambdas below depend on when they look for
  // '\r'.
  const std::string good = setupfile::Write(SmallSetUp());
  const std::string keys = setupfile::WriteKeyLines(SmallSetUp());
  // Replaces the value of one key line: finds the quoted key, the comma after it, skips the blanks
  // up to the value and replaces everything up to the line's CR, so key("NGridCells", "5") turns
  // the value 10 into 5.
  const auto key = [&](const std::string& name, const std::string& value) {
    const std::size_t line = good.find("\"" + name + "\"");
    const std::size_t value_at = good.find_first_not_of(' ', good.find(',', line) + 1);
    std::string t = good;
    t.replace(value_at, good.find('\r', value_at) - value_at, value);
    return t;
  };
  // The row of entry k (the lines after the header), replaced.
  const auto row = [&](int k, const std::string& text) {
    // Starts at the header line; each pass moves past one more line break, so k = 0 reaches the
    // first row after the header and, in the small set-up, k = 3 reaches the row of cell 11.
    std::size_t at = good.find("\"MSelected\"");
    for (int i = 0; i <= k; ++i) at = good.find('\n', at) + 1;
    std::string t = good;
    t.replace(at, good.find('\r', at) - at, text);
    return t;
  };
  const std::string ignored = "This input file will be ignored.";
  setupfile::SetUp three = SmallSetUp();
  // Two more copies of the cell-3 row give rows on cells 0, 3, 3, 3, 7, 11; removing index 4 then
  // drops cell 7, leaving three points on cell 3 ahead of the end entry.
  three.rows.insert(three.rows.begin() + 1, 2, three.rows[1]);
  three.rows.erase(three.rows.begin() + 4);
  three.NSelected = 3;
  const std::string three_on_one = setupfile::Write(three);
  // Cells 3 and 7 each with a second point: the window's lists have one such cell at most.
  setupfile::SetUp two_shared = SmallSetUp();
  // Gives cells 0, 3, 3, 7, 11; the next insert copies the cell-7 row to make 0, 3, 3, 7, 7, 11,
  // so entry 4 is the second point on cell 7 after cell 3 already holds two.
  two_shared.rows.insert(two_shared.rows.begin() + 1, two_shared.rows[1]);
  two_shared.rows.insert(two_shared.rows.begin() + 3, two_shared.rows[3]);
  two_shared.NSelected = 4;
  const std::string two_shared_cells = setupfile::Write(two_shared);
  setupfile::SetUp extreme = SmallSetUp();
  // Each value is finite, but the span from -1.7e308 to 1.7e308 is larger than the largest double.
  extreme.rows[1].vx = 1.7e308;
  extreme.rows[2].vx = -1.7e308;
  const std::string extreme_velocities = setupfile::Write(extreme);
  // A one followed by 399 zeros, far beyond the largest double, whether read as a number or as a
  // cell count.
  const std::string digits400 = std::string(1, '1').append(399, '0');
  // A quoted text of a million bytes with its CR LF, to take the place of the empty-text line.
  const std::string quoted_million = std::string(1, '"').append(1000000, 'B').append("\"\r\n");
  // Each entry is a name for the trace, the bytes to read, the expected outcome and a part of the
  // message; several messages keep their CR LF breaks between lines.
  std::vector<BrokenFile> files = {
      {"third key in lower case", Replaced(good, "\"SoundSpeed0\"", "\"soundspeed0\""),
       Outcome::Refused,
       "I expected to read the string 'SoundSpeed0' but got instead soundspeed0\r\n"
       "You screwed up.   This input file will be ignored."},
      {"first key missing", good.substr(good.find('\n') + 1), Outcome::Refused,
       "I expected to read the string 'NDifferenceScheme' but got instead NGridCells\r\n"},
      {"text in place of the empty text", Replaced(good, "\"\"\r\n", "\"none\"\r\n"),
       Outcome::Refused,
       "I expected to read the null string but got instead none\r\nYou screwed up.   "},
      {"lower-case x in the header", Replaced(good, "\"X\"", "\"x\""), Outcome::Refused,
       "I expected to read the string 'MSelected' but got instead MSelected\r\n"
       "I expected to read the string 'X' but got instead x\r\n"
       "I expected to read the string 'Rho' but got instead Rho\r\n"
       "I expected to read the string 'P' but got instead P\r\n"
       "I expected to read the string 'VX' but got instead VX\r\n"
       "You screwed up.   This input file will be ignored."},
      {"only the key lines", keys, Outcome::Ended, ""},
      {"empty file", "", Outcome::Ended, ""},
      {"ends inside the rows", good.substr(0, good.rfind("\r\n", good.size() - 3)),
       Outcome::Ended, ""},
      {"number field holds a word", key("NGridCells", "ten"), Outcome::Ended, ""},
      {"unclosed quote at the end", keys + "\"abc", Outcome::Ended, ""},
      {"5 cells", key("NGridCells", "5"), Outcome::Refused, "'NGridCells' is 5"},
      {"5002 cells", key("NGridCells", "5002"), Outcome::Refused, "between 6 and 5001"},
      {"cells beyond a whole number", key("NGridCells", "1E10"), Outcome::Refused,
       "'NGridCells', 1E10, is too large for a whole number"},
      {"negative list", key("NSelected", "-1"), Outcome::Refused, "'NSelected' is -1"},
      {"list longer than a point in every cell and a second in one", key("NSelected", "12"),
       Outcome::Refused,
       "'NSelected' is 12, but the number of control points must lie between 0 and one more "
       "than the number of cells, 11."},
      {"list longer than the holding table", key("NSelected", "6000"), Outcome::Refused,
       "'NSelected' is 6000"},
      {"Courant number 0", key("CourantNumber", "0"), Outcome::Refused, "'CourantNumber' is 0"},
      {"Courant number 1", key("CourantNumber", "1"), Outcome::Refused, "between 0 and 1"},
      {"Courant number 1.5", key("CourantNumber", "1.5"), Outcome::Refused, "is 1.5"},
      {"no time units", key("Periods", "0"), Outcome::Refused, "'Periods' is 0"},
      {"negative time units", key("Periods", "-2"), Outcome::Refused, "'Periods' is -2"},
      {"no states per unit", key("NPlotsPerPeriod", "0"), Outcome::Refused,
       "'NPlotsPerPeriod' is 0"},
      {"states per unit rounding to 0", key("NPlotsPerPeriod", "0.5"), Outcome::Refused,
       "'NPlotsPerPeriod' is 0.5"},
      {"negative sound speed", key("SoundSpeed0", "-1"), Outcome::Refused,
       "'SoundSpeed0' is -1"},
      {"infinite range", key("RhoMax", "1E999"), Outcome::Refused,
       "'RhoMax', 1E999, is not a finite number"},
      {"number of 400 digits", key("PMax", digits400), Outcome::Refused,
       "'PMax', 1000000000"},
      {"cells of 400 digits", key("NGridCells", digits400), Outcome::Refused,
       "is not a finite number"},
      {"first row not cell 0", row(0, "1,0,1,1,0"), Outcome::Refused,
       "entry 0 has cell 1"},
      {"last row not cell N+1", row(3, "10,1,1,1,0"), Outcome::Refused,
       "must end with cell 11"},
      {"cells going down", row(2, "2,0.5,1,1,0"), Outcome::Refused,
       "entry 2 has cell 2, but the cells must not go down the list and the row before it has "
       "cell 3"},
      {"control point on the left end cell", row(1, "0,0.3,1,1,0"), Outcome::Refused,
       "entry 1 has cell 0, as the row before it does, but the end cells 0 and 11 hold no "
       "control point"},
      {"control point on the right end cell", row(2, "11,0.7,1,1,0"), Outcome::Refused,
       "entry 3 has cell 11, as the row before it does"},
      {"three control points on one cell", three_on_one, Outcome::Refused,
       "entry 3 has cell 3, as the two rows before it do, but a cell holds at most two"},
      {"two cells of two control points", two_shared_cells, Outcome::Refused,
       "The list row of entry 4 has cell 7, as the row before it does, but cell 3 holds two "
       "control points already, and only one cell of a list may hold two."},
      {"cell beyond the grid", row(2, "12,0.5,1,1,0"), Outcome::Refused,
       "entry 2 has cell 12, outside the cells 0 to 11"},
      {"zero density", row(1, "3,0.3,0,1,0"), Outcome::Refused,
       "entry 1 has the density 0, but a density must be above 0"},
      {"negative pressure", row(2, "7,0.7,1,-1,0"), Outcome::Refused,
       "entry 2 has the pressure -1"},
      {"end row with zero pressure", row(3, "11,1,1,0,0"), Outcome::Refused,
       "entry 3 has the pressure 0"},
      {"infinite position", row(1, "3,1E400,1,1,0"), Outcome::Refused,
       "entry 1: its position, 1E400, is not a finite number"},
      {"velocities at both ends of the number range", extreme_velocities, Outcome::Refused,
       "The list row of entry 2 has the velocity -1.7E+308, which would stretch the plot's "
       "range beyond the largest number"},
      {"density whose 5 % margin is beyond the largest number", row(1, "3,0.3,1.75E308,1,0"),
       Outcome::Refused, "entry 1 has the density 1.75E+308, which would stretch"},
      {"pressures spanning more than the largest number", row(2, "7,0.7,1,1.7E308,0"),
       Outcome::Refused, "entry 2 has the pressure 1.7E+308, which would stretch"},
      {"pressure that leaves cell 1 no finite sound speed", row(1, "1,0.1,1,1.3E308,0"),
       Outcome::Refused,
       "The list row of entry 1 has the pressure 1.3E+308 and the row of entry 0 the density 1: "
       "the sound speed of such a gas in cell 1, which sets the velocity plot's range, would "
       "not be a finite number."},
      {"density that leaves cell 1 no finite sound speed", row(0, "0,-1E-07,1E-300,1E10,0"),
       Outcome::Refused,
       "The list row of entry 0 has the pressure 1E+10 and the density 1E-300: the sound speed"},
      {"two control points on one cell with other values", row(2, "3,0.3,0.125,0.1,0.25"),
       Outcome::Refused,
       "The list rows of entries 1 and 2 both have cell 3, but not the same values (density 1, "
       "pressure 1, velocity 0; density 0.125, pressure 0.1, velocity 0.25)"},
      {"byte-order mark inside the file",
       Replaced(good, "\"NGridCells\"", "\xEF\xBB\xBF\"NGridCells\""), Outcome::Refused,
       "I expected to read the string 'NGridCells' but"},
      {"two byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBF" + good, Outcome::Refused,
       "I expected to read the string 'NDifferenceScheme' but"},
      {"byte 0 in a key", Replaced(good, "RhoMin", std::string("Rho\0in", 6)),
       Outcome::Refused, "but got instead Rho?in"},
      {"byte 0xFF in a key", Replaced(good, "RhoMin", "Rho\xFFin"), Outcome::Refused,
       "I expected to read the string 'RhoMin'"},
      {"only zero bytes", std::string(5000, '\0'), Outcome::Refused,
       "'NDifferenceScheme' but got instead ????"},
      {"only 0xFF bytes", std::string(5000, '\xFF'), Outcome::Refused,
       "'NDifferenceScheme' but"},
      {"a line of a million bytes", std::string(1000000, 'A') + "\r\n" + good,
       Outcome::Refused, "got instead AAAA"},
      {"a quoted text of a million bytes",
       Replaced(good, "\"\"\r\n", quoted_million),
       Outcome::Refused, "the null string"},
      {"larger than any set-up file",
       good + std::string(setupfile::kMaxFileBytes, ' '), Outcome::Refused,
       "larger than any set-up file"},
  };
  // The file cut just before each of its fields: it always ends early.
  for (std::size_t at = 0; at < good.size(); ++at) {
    // A field starts at a byte that is not a blank, comma or line end, at the start of the file or
    // right after a blank, comma or LF; the CR never comes directly before a field because an LF
    // always follows it, so byte 0, the opening quote of the first key, gives the empty file as
    // the first cut.
    const bool field_start = good[at] != ' ' && good[at] != ',' && good[at] != '\r' &&
                             good[at] != '\n' &&
                             (at == 0 || good[at - 1] == ' ' || good[at - 1] == ',' ||
                              good[at - 1] == '\n');
    // Every cut is expected to end without a set-up and with no message.
    if (field_start) files.push_back({"cut before a field", good.substr(0, at), Outcome::Ended, ""});
  }
  // Fills the default part so that each refused case checks at least the sentence that ends every
  // refusal.
  for (BrokenFile& f : files)
    if (f.outcome == Outcome::Refused && f.message_part.empty()) f.message_part = ignored;
  return files;
}

}  // namespace fluvane::testing
