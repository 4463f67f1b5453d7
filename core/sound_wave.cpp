// Implements the sound-wave problem: a periodic acoustic and entropy wave given by the
// amplitudes and harmonic numbers of the three Riemann invariants R+, R- and R0 and a mean
// velocity u0. The Sound Wave button asks for these and switches the window into sound-wave
// mode for good; the set-up marches the invariants' cell averages across the grid from the
// reference state at the left edge, each cell's density following its pressure along its
// isentrope (Courant and Friedrichs 1948, Supersonic Flow and Shock Waves, sections 34-35).
#include <QPoint>
#include <cmath>
#include <vector>

#include "frmFluvane.h"
#include "number_text.h"

namespace fluvane {

namespace {

// The cells of the wave before they are written: values of cells 0 to N (cell 0 only starts
// the march), the ranges over cells 1 to N and the smallest cell-crossing time.
struct WaveCells {
  std::vector<double> rho, p, vx;
  double rho_min = 0, rho_max = 0, p_min = 0, p_max = 0, vx_min = 0, vx_max = 0;
  double dtmin = 0;
};

// Edges 0 to N+1 as the cell arrays hold them.
std::vector<double> PresentEdges(const frmFluvane& w) {
  std::vector<double> x(static_cast<std::size_t>(w.NGridCells) + 2);
  for (int i = 0; i <= w.NGridCells + 1; ++i) x[i] = w.X(i);
  return x;
}

// Edges 0 to N+1 of the uniform grid over [0, 1] that a change of the number of cells lays.
std::vector<double> UniformEdges(int n) {
  std::vector<double> x(static_cast<std::size_t>(n) + 2);
  const double dx = 1.0 / n;
  x[0] = -dx;
  x[1] = 0;
  for (int i = 2; i <= n; ++i) x[i] = x[i - 1] + dx;
  x[n + 1] = 1;
  return x;
}

bool Positive(double v) { return std::isfinite(v) && v > 0; }

// The march of the set-up over cells 0 to N on the edges x. Returns why the wave cannot be
// built (naming the parameter), or the empty text with the cells in *out.
QString MarchWave(const frmFluvane& w, const std::vector<double>& x, int n, WaveCells* out) {
  struct Wave {
    double amplitude;
    int harmonic;
    const char* name;
  };
  const Wave waves[3] = {{w.RPlusAmplitude, w.RPlusFrequency, "R+"},
                         {w.RMinusAmplitude, w.RMinusFrequency, "R-"},
                         {w.R0Amplitude, w.R0Frequency, "R0"}};
  // A harmonic number of 0 makes the cell average 0/0, and below 0 it is no harmonic.
  for (const Wave& wave : waves) {
    if (wave.harmonic < 1)
      return QString("The frequency of the %1 Riemann invariant must be a whole number of 1 or "
                     "more (1 = fundamental); %2 was given.")
          .arg(wave.name)
          .arg(wave.harmonic);
  }
  if (n < 1 || static_cast<int>(x.size()) < n + 2) return "There is no grid to set the wave on.";

  const double gamma = w.Gamma;
  const double pi = 4 * std::atan(1.0);
  const double length = x[n + 1] - x[1];
  const double d = x[2] - x[1];
  // Cell average over cell i of sin(2 pi n x / L), x measured from the left edge.
  auto averaged_sine = [&](const Wave& wave) {
    const double k = wave.harmonic * pi / length;
    const double shape = std::sin(k * d) / (k * d);
    return [=, &x](int i) { return std::sin(k * (x[i] + x[i + 1])) * shape; };
  };
  const auto s_plus = averaged_sine(waves[0]);
  const auto s_minus = averaged_sine(waves[1]);
  const auto s_zero = averaged_sine(waves[2]);
  const double p0 = 1 / gamma;
  auto entropy = [&](int i) { return 1 / gamma + w.R0Amplitude * s_zero(i); };
  auto density = [&](double p, double s) { return std::pow(p / s, 1 / gamma); };

  const QString pressure_refusal =
      "The amplitudes of the R+ and R- Riemann invariants (" + GeneralText(w.RPlusAmplitude) +
      " and " + GeneralText(w.RMinusAmplitude) +
      ") make a pressure of zero or below on this grid; smaller amplitudes are needed.";
  const QString entropy_refusal =
      "The amplitude of the R0 Riemann invariant (" + GeneralText(w.R0Amplitude) +
      ") makes the entropy function P / (Rho^Gamma) zero or negative; its magnitude must stay "
      "below 1/Gamma.";

  WaveCells c;
  c.rho.assign(static_cast<std::size_t>(n) + 1, 0.0);
  c.p = c.rho;
  c.vx = c.rho;

  // Cell 0, half a cell left of the reference point at the left edge.
  {
    const double s0 = entropy(0);
    if (!Positive(s0)) return entropy_refusal;
    const double d_rp = w.RPlusAmplitude * (s_plus(1) - s_plus(0));
    const double d_rm = w.RMinusAmplitude * (s_minus(1) - s_minus(0));
    c.vx[0] = w.u0 - 0.25 * (d_rp + d_rm);
    const double p_star = p0 - 0.25 * (d_rp - d_rm);
    if (!Positive(p_star)) return pressure_refusal;
    const double z_star = std::sqrt(gamma * p_star * density(p_star, s0));
    c.p[0] = p0 - 0.125 * (z_star + 1) * (d_rp - d_rm);
    if (!Positive(c.p[0])) return pressure_refusal;
    c.rho[0] = density(c.p[0], s0);
  }
  double z_prev = std::sqrt(gamma * c.p[0] * c.rho[0]);

  c.rho_min = c.rho_max = 1;
  c.p_min = c.p_max = p0;
  c.vx_min = c.vx_max = w.u0;
  c.dtmin = d / 1.0;  // the reference sound speed is 1
  for (int i = 1; i <= n; ++i) {
    const double s = entropy(i);
    if (!Positive(s)) return entropy_refusal;
    const double d_rp = w.RPlusAmplitude * (s_plus(i) - s_plus(i - 1));
    const double d_rm = w.RMinusAmplitude * (s_minus(i) - s_minus(i - 1));
    c.vx[i] = c.vx[i - 1] + 0.5 * (d_rp + d_rm);
    if (!std::isfinite(c.vx[i]))
      return "The average velocity and the amplitudes give a velocity that is not a number.";

    const double p_star = c.p[i - 1] + 0.5 * z_prev * (d_rp - d_rm);
    if (!Positive(p_star)) return pressure_refusal;
    const double z_star = std::sqrt(gamma * p_star * density(p_star, s));
    c.p[i] = c.p[i - 1] + 0.25 * (z_prev + z_star) * (d_rp - d_rm);
    if (!Positive(c.p[i])) return pressure_refusal;
    c.rho[i] = density(c.p[i], s);
    if (!Positive(c.rho[i])) return entropy_refusal;
    const double z = std::sqrt(c.p[i] * gamma * c.rho[i]);
    z_prev = z;

    if (c.rho[i] > c.rho_max) c.rho_max = c.rho[i];
    if (c.rho[i] < c.rho_min) c.rho_min = c.rho[i];
    if (c.p[i] > c.p_max) c.p_max = c.p[i];
    if (c.p[i] < c.p_min) c.p_min = c.p[i];
    if (c.vx[i] > c.vx_max) c.vx_max = c.vx[i];
    if (c.vx[i] < c.vx_min) c.vx_min = c.vx[i];

    const double sound = z / c.rho[i];
    const double t =
        (x[i + 1] - x[i]) / std::max(std::abs(c.vx[i] + sound), std::abs(c.vx[i] - sound));
    if (t < c.dtmin) c.dtmin = t;
  }
  *out = std::move(c);
  return {};
}

}  // namespace

QString frmFluvane::SoundWaveRefusal(int n) const {
  if (n < 1) return "There is no grid to set the wave on.";
  WaveCells unused;
  return MarchWave(*this, UniformEdges(n), n, &unused);
}

void frmFluvane::cmdSoundWave_Click() {
  if (!PausedAtTimeZero()) return;

  // What a refused set of parameters gives back: the problem stays as it was.
  const int old_mode = SoundWaveMode, old_mn = MnBdry, old_mx = MxBdry;
  const QString old_captions[3] = {lblDensityPlot->Caption(), lblPressurePlot->Caption(),
                                   lblVelocityPlot->Caption()};
  const double old_amplitudes[4] = {RPlusAmplitude, RMinusAmplitude, R0Amplitude, u0};
  const int old_harmonics[3] = {RPlusFrequency, RMinusFrequency, R0Frequency};

  SoundWaveMode = 1;
  MnBdry = 4;
  MxBdry = 4;
  lblDensityPlot->SetCaption("R+  Riemann Invariant");
  lblPressurePlot->SetCaption("P / (Rho^Gamma)");
  lblVelocityPlot->SetCaption("R-  Riemann Invariant");

  // Seven prompts with the present values as answers; a cancelled prompt (empty answer) or an
  // answer that is not a number keeps the value.
  const QPoint at(3000, 3000);
  const QString harmonic_note = "  (1 = fundamental,  2 = first harmonic, etc.):";
  auto ask_number = [&](const QString& prompt, const QString& title, double& v) {
    const QString a = dialogs_->InputBox(prompt, title, GeneralText(v), at);
    if (const std::optional<double> typed = ParseNumber(a)) v = *typed;
  };
  auto ask_harmonic = [&](const QString& prompt, const QString& title, int& v) {
    const QString a = dialogs_->InputBox(prompt + harmonic_note, title, QString::number(v), at);
    if (const std::optional<int32_t> typed = ParseWholeNumber(a)) v = *typed;
  };
  ask_number("Type the amplitude of the R+ Riemann invariant", "Get R+ Amplitude",
             RPlusAmplitude);
  ask_harmonic("Type the frequency of the R+ Riemann invariant", "Get R+ Frequency",
               RPlusFrequency);
  ask_number("Type the amplitude of the R- Riemann invariant", "Get R- Amplitude",
             RMinusAmplitude);
  ask_harmonic("Type the frequency of the R- Riemann invariant", "Get R- Frequency",
               RMinusFrequency);
  ask_number("Type the amplitude of the R0 Riemann invariant", "Get R0 Amplitude", R0Amplitude);
  ask_harmonic("Type the frequency of the R0 Riemann invariant", "Get R0 Frequency",
               R0Frequency);
  ask_number("Type the average velocity", "Get U0 Value", u0);

  // Parameters that leave the wave undefined are refused whole, before anything is built.
  WaveCells unused;
  const QString refusal = MarchWave(*this, PresentEdges(*this), NGridCells, &unused);
  if (!refusal.isEmpty()) {
    SoundWaveMode = old_mode;
    MnBdry = old_mn;
    MxBdry = old_mx;
    lblDensityPlot->SetCaption(old_captions[0]);
    lblPressurePlot->SetCaption(old_captions[1]);
    lblVelocityPlot->SetCaption(old_captions[2]);
    RPlusAmplitude = old_amplitudes[0];
    RMinusAmplitude = old_amplitudes[1];
    R0Amplitude = old_amplitudes[2];
    u0 = old_amplitudes[3];
    RPlusFrequency = old_harmonics[0];
    RMinusFrequency = old_harmonics[1];
    R0Frequency = old_harmonics[2];
    dialogs_->MsgBox(refusal + " The sound wave was not set up.", "Sound Wave");
    return;
  }

  if (lblStudentID->Caption() == TitleDefault) lblStudentID->SetCaption(SoundWaveSummary());
  cmdReset_Click();
  SetUpSoundWave();
}

void frmFluvane::SetUpSoundWave() {
  if (SoundWaveMode == 0) return;
  const int n = NGridCells;
  WaveCells c;
  const QString refusal = MarchWave(*this, PresentEdges(*this), n, &c);
  if (!refusal.isEmpty()) {
    // Only parameters checked on another grid can reach this; the cells stay as they are.
    dialogs_->MsgBox(refusal + " The sound wave was not set up.", "Sound Wave");
    return;
  }

  // Reference values and time scales: the reference sound speed is 1, so a time unit is the
  // crossing time of the grid.
  PSelected = 1 / Gamma;
  RhoSelected = 1;
  SoundSpeed0 = 1;
  Period = 1;
  DTPlot = 1.0 / NPlotsPerPeriod;
  TimeToNextPlot = DTPlot;
  TStop = Periods;

  for (int i = 1; i <= n; ++i) {
    Rho(i) = c.rho[i];
    P(i) = c.p[i];
    VX(i) = c.vx[i];
    VY(i) = 0;
    FSmoke(i) = 0;
  }
  RhoMin = c.rho_min;
  RhoMax = c.rho_max;
  PMin = c.p_min;
  PMax = c.p_max;
  VXMin = c.vx_min;
  VXMax = c.vx_max;
  SetSmokeStripes();

  // The wave's own Courant number, without the factor 0.1 of the other set-ups.
  DTime = c.dtmin * CourantNumber;
  if (DTime > DTPlot) DTime = DTPlot;

  // Equal bounds are opened by 5 % (of the reference sound speed 1 for the velocity).
  if (RhoMax == RhoMin) {
    RhoMax = RhoMax * 1.05;
    RhoMin = RhoMin * 0.95;
  }
  if (PMax == PMin) {
    PMax = PMax * 1.05;
    PMin = PMin * 0.95;
  }
  if (VXMax == VXMin) {
    VXMax = VXMax + 0.05;
    VXMin = VXMin - 0.05;
  }

  // Periodic ghost cells.
  for (BoundedArray<double>* a : {&Rho, &P, &VX, &VY, &FSmoke}) {
    (*a)(0) = (*a)(n);
    (*a)(n + 1) = (*a)(1);
  }

  // The store keeps the previous problem's state 0 until Begin stores this one: Restart has
  // nothing of this problem to go back to.
  HaveStoredStart = false;

  RepaintLinePlots();
}

}  // namespace fluvane
