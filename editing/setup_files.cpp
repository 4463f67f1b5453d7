// Implements the window's set-up files: Write Setup saves the problem's parameters and the
// selected-cell list, Read Setup takes a file back and rebuilds the problem from it, and
// WriteSetUpAndStates also saves every stored state.
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cmath>

#include "editing_common.h"
#include "setup_file.h"

namespace fluvane {

namespace {

// Description and pattern pairs; the second pair, the text files, is selected at first.
const QString kSetUpFilter = "All Files (*.*)|*.*|Text Files (*.txt)|*.txt";
constexpr int kSetUpFilterIndex = 2;
const QString kMessageTitle = "Fluvane";

setupfile::SetUp SetUpOf(const frmFluvane& w) {
  setupfile::SetUp s;
  s.NDifferenceScheme = w.NDifferenceScheme;
  s.NGridCells = w.NGridCells;
  s.SoundSpeed0 = w.SoundSpeed0;
  s.CourantNumber = w.CourantNumber;
  s.RhoMax = w.RhoMax;
  s.RhoMin = w.RhoMin;
  s.PMax = w.PMax;
  s.PMin = w.PMin;
  s.VXMax = w.VXMax;
  s.VXMin = w.VXMin;
  s.Periods = w.Periods;
  s.NPlotsPerPeriod = w.NPlotsPerPeriod;
  s.NSelected = w.NSelected;
  for (int k = 0; k <= w.NSelected + 1 && editing::ListHolds(w, k); ++k) {
    s.rows.push_back({w.SelectedCell(k), w.SelectedX(k), w.SelectedRho(k), w.SelectedP(k),
                      w.SelectedVX(k)});
  }
  return s;
}

// A write that failed once the file was open: the new text is dropped, and the file named
// stays as it was (or is not made at all). A write the system took only in part often comes
// without a reason of its own.
void ReportUnwritten(frmFluvane& w, const QFileDevice& file) {
  const bool cut = file.error() == QFileDevice::WriteError ||
                   file.error() == QFileDevice::ResourceError;
  const QString why = cut ? "the system took only part of it (a full disk, a quota or a "
                            "file-size limit)"
                          : file.errorString();
  w.Prompts().MsgBox("The file " + file.fileName() + " could not be written: " + why +
                         ". It has been left as it was.",
                     kMessageTitle);
}

// Why a file cannot be opened for writing: the common reasons in words, else the system's.
QString UnopenableReason(const QFileDevice& file) {
  const QFileInfo info(file.fileName());
  if (info.isDir()) return "that name is a folder, not a file";
  if (info.exists() && !info.isWritable()) return "you have no permission to change that file";
  const QFileInfo folder(info.absolutePath());
  if (!folder.isDir()) return "its folder " + folder.filePath() + " does not exist";
  if (!folder.isWritable())
    return "you have no permission to make files in its folder " + folder.filePath();
  const QString system = file.errorString();
  return system.isEmpty() ? "the system gave no reason" : system;
}

// A set-up holding a value that is not a number cannot be written: the reader would refuse
// the file. Says so; true when the set-up can be written.
bool WritableSetUp(frmFluvane& w, const setupfile::SetUp& s) {
  const std::string bad = setupfile::NonFiniteValue(s);
  if (bad.empty()) return true;
  w.Prompts().MsgBox("The set-up cannot be written: " + QString::fromStdString(bad) +
                         ", is not a finite number.",
                     kMessageTitle);
  return false;
}

// What the rebuild of a file's list works with besides the file: the gas and the boxes that
// give a control point's values back to Select.
setupfile::Gas RebuildGas(const frmFluvane& w) {
  setupfile::Gas gas;
  gas.gamma = w.Gamma;
  gas.rho_floor = w.RhoFloor;
  gas.p_floor = w.PFloor;
  gas.density_shown = [](double rho) {
    return ParseNumber(frmFluvane::ReplayDensityText(rho)).value_or(rho);
  };
  gas.pressure_shown = [](double p) {
    return ParseNumber(frmFluvane::ReplayPressureText(p)).value_or(p);
  };
  return gas;
}

// A set-up whose file the reader would refuse is not written: the file could not be read
// back. Says why; true when the file reads back.
bool ReadsBack(frmFluvane& w, const std::string& text) {
  const setupfile::ReadResult back = setupfile::Read(text, RebuildGas(w));
  if (back.outcome == setupfile::ReadResult::Outcome::Accepted) return true;
  QString why = QString::fromUtf8(back.message);
  const QString tail = "\r\nThis input file will be ignored.";
  if (why.endsWith(tail)) why.chop(tail.size());
  w.Prompts().MsgBox("The set-up cannot be written: Read Setup could not take the file back. " +
                         why,
                     kMessageTitle);
  return false;
}

// Asks for a file name to write and opens the file; false when the student cancels. A file
// that cannot be created is reported. The text goes to a new file beside the old one, which
// takes the old one's place only once it is whole: a write cut short (a full disk, a quota, a
// file-size limit) leaves the old file as it was. Where no new file can be made there, the
// file is not written: writing over the old one directly would lose it on such a failure.
bool OpenForWriting(frmFluvane& w, QSaveFile& file) {
  const QString name = w.Prompts().SaveFileName("Save As", kSetUpFilter, kSetUpFilterIndex);
  if (name.isEmpty()) return false;
  file.setFileName(name);
  if (file.open(QIODevice::WriteOnly)) return true;
  // Nothing was written: the file named, if there is one, is untouched.
  const bool there = QFileInfo(file.fileName()).isFile();
  w.Prompts().MsgBox("The file " + file.fileName() + " could not be opened for writing: " +
                         UnopenableReason(file) + "." +
                         (there ? " It has been left as it was." : " Nothing has been written."),
                     kMessageTitle);
  return false;
}

// Writes a block of the file; the first failure is reported once, and the new text is then
// dropped.
bool WriteBlock(frmFluvane& w, QSaveFile& file, const std::string& text) {
  if (file.write(text.data(), static_cast<qint64>(text.size())) ==
      static_cast<qint64>(text.size()))
    return true;
  ReportUnwritten(w, file);
  file.cancelWriting();
  return false;
}

// Puts the new file in the old one's place. The writes above may only have filled a buffer:
// the buffer is written out first, and a failure there drops the new text too (the commit
// would not notice it and would put the cut file in place).
bool Finish(frmFluvane& w, QSaveFile& file) {
  if (!file.flush()) {
    ReportUnwritten(w, file);
    file.cancelWriting();
    return false;
  }
  if (file.commit()) return true;
  ReportUnwritten(w, file);
  return false;
}

// The file's values become the problem's, and the problem is rebuilt from them.
void Commit(frmFluvane& w, const setupfile::SetUp& s) {
  // The rebuild is made for a run paused at time 0: a file read later stops the run and
  // starts its problem from time 0, ready for Begin.
  const bool later = w.Time != 0;
  if (later) {
    w.Time = 0;
    w.txtTime->SetText("t=" + Format(w.Time, "#0.0####"));
  }
  w.Paused = 1;

  // The present cell's bar spans the file's grid, as after a regrid, while the window still
  // holds the old grid: a move of the bar shows the old grid's cell it reaches in the value
  // boxes, which may widen the old plot ranges. That is over before the file's ranges are
  // taken, so they stand; the rebuild then shows its own present cell on the bar and in the box.
  const int n = s.NGridCells;
  w.SpanPresentCellBar(n);
  w.NSelected = s.NSelected;
  w.SelectedCell.Resize(0, n + 2);
  for (BoundedArray<double>* a : {&w.SelectedX, &w.SelectedRho, &w.SelectedP, &w.SelectedVX})
    a->Resize(0, n + 2);
  for (int k = 0; k <= s.NSelected + 1; ++k) {
    const setupfile::Row& r = s.rows[k];
    w.SelectedCell(k) = r.cell;
    w.SelectedX(k) = r.x;
    w.SelectedRho(k) = r.rho;
    w.SelectedP(k) = r.p;
    w.SelectedVX(k) = r.vx;
  }
  w.NDifferenceScheme = s.NDifferenceScheme;
  w.SoundSpeed0 = s.SoundSpeed0;
  w.CourantNumber = s.CourantNumber;
  w.RhoMax = s.RhoMax;
  w.RhoMin = s.RhoMin;
  w.PMax = s.PMax;
  w.PMin = s.PMin;
  w.VXMax = s.VXMax;
  w.VXMin = s.VXMin;
  w.Periods = s.Periods;
  w.NPlotsPerPeriod = s.NPlotsPerPeriod;
  w.NGridCells = n;
  // The list lies on the file's own grid, cell by cell. The cells box shows the file's number
  // without the regrid that a number typed there runs: that would move the control points
  // onto the grid by their positions, and a list of a small grid (where points stand off the
  // cells their positions lie in) would come back otherwise than in the window that wrote it.
  w.txtNGridCells->ShowText(QString::number(n));
  w.ApplySetUp();
  // The stored states of the old run are gone: the stored-state bar no longer reaches them.
  if (later) w.ShowNewStoreInBrowsing();
}

}  // namespace

void frmFluvane::cmdWriteSetUp_Click() {
  const setupfile::SetUp s = SetUpOf(*this);
  if (!WritableSetUp(*this, s)) return;
  const std::string text = setupfile::Write(s);
  if (!ReadsBack(*this, text)) return;
  QSaveFile file;
  if (!OpenForWriting(*this, file)) return;
  if (WriteBlock(*this, file, text)) Finish(*this, file);
}

void frmFluvane::cmdReadSetUp_Click() {
  const QString name = dialogs_->OpenFileName("Open", kSetUpFilter, kSetUpFilterIndex);
  if (name.isEmpty()) return;
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return;
  // At most one byte past the largest set-up (and a byte-order mark before it) is read: a
  // larger file is refused without being read whole, also one whose size is not known in
  // advance.
  const QByteArray bytes = file.read(
      static_cast<qint64>(setupfile::kMaxFileBytes + setupfile::kByteOrderMark.size()) + 1);
  file.close();

  const setupfile::ReadResult r = setupfile::Read(
      std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), RebuildGas(*this));
  switch (r.outcome) {
    case setupfile::ReadResult::Outcome::Ended:
      return;
    case setupfile::ReadResult::Outcome::Refused:
      dialogs_->MsgBox(QString::fromUtf8(r.message), kMessageTitle);
      return;
    case setupfile::ReadResult::Outcome::Accepted:
      Commit(*this, r.setup);
      return;
  }
}

void frmFluvane::WriteSetUpAndStates() {
  const setupfile::SetUp s = SetUpOf(*this);
  if (!WritableSetUp(*this, s)) return;
  QSaveFile file;
  if (!OpenForWriting(*this, file)) return;

  // The key lines, then the list without positions under a header of four words.
  std::string text = setupfile::WriteKeyLines(s);
  setupfile::LineWriter line;
  line.EndLine(text);
  line.Text(1, "MSelected").Text(20, "Rho").Text(45, "P").Text(70, "VX").EndLine(text);
  for (const setupfile::Row& r : s.rows)
    line.Whole(1, r.cell).Number(15, r.rho).Number(40, r.p).Number(65, r.vx).EndLine(text);
  if (!WriteBlock(*this, file, text)) return;

  // Every slot of the store, filled or not. The slot count is the one the store was sized
  // with, so no row lies past the stored arrays.
  const int n = NGridCells;
  NStateSlots = StateSlotsFor(n, NPlotsPerPeriod, Periods, StoredValuesLimit);
  for (int k = 0; k < NStateSlots; ++k) {
    const long long first = static_cast<long long>(n + 2) * k;
    if (!StoredVX.Has(static_cast<int>(first + n + 1))) break;
    text.clear();
    line.EndLine(text);
    line.Text(1, "M").Text(20, "Rho").Text(45, "P").Text(70, "VX").EndLine(text);
    for (int i = 0; i <= n + 1; ++i) {
      const int e = static_cast<int>(first) + i;
      // A value beyond the single-precision range is stored as infinite. No such text is
      // written: the new text is dropped and the file left as it was.
      for (const float v : {StoredRho(e), StoredP(e), StoredVX(e)}) {
        if (std::isfinite(v)) continue;
        file.cancelWriting();
        Prompts().MsgBox("The stored states cannot be written: stored state " +
                             QString::number(k) + " holds a value in cell " +
                             QString::number(i) + " that is not a finite number. The file " +
                             file.fileName() + " has been left as it was.",
                         kMessageTitle);
        return;
      }
      line.Whole(1, i).Single(15, StoredRho(e)).Single(40, StoredP(e)).Single(65, StoredVX(e));
      line.EndLine(text);
    }
    if (!WriteBlock(*this, file, text)) return;
  }
  Finish(*this, file);
}

}  // namespace fluvane
