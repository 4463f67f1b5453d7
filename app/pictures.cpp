// Implements the window's decorative pictures: the background and the test buttons' picture,
// both drawn here so that the program carries no image files.
#include "pictures.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <cmath>

namespace fluvane {

namespace {

// Density of Sod's shock-tube problem (Sod 1978: rho 1 and p 1 on the left, rho 0.125 and
// p 0.1 on the right, gamma 1.4, diaphragm at 0.5) at t = 0.2, from the exact solution: the
// rarefaction fan from 0.263 to 0.486, the contact at 0.685, the shock at 0.850.
double SodDensity(double x) {
  constexpr double kGamma = 1.4;
  constexpr double kSoundSpeedLeft = 1.183216;  // sqrt(gamma p / rho) of the left state
  constexpr double kTime = 0.2;
  constexpr double kDiaphragm = 0.5;
  constexpr double kHead = 0.263357;
  constexpr double kTail = 0.485506;
  constexpr double kContact = 0.685491;
  constexpr double kShock = 0.850218;
  if (x < kHead) return 1.0;
  if (x < kTail) {
    // Isentropic fan: c/cL = 2/(g+1) + (g-1)/((g+1) cL) (x0 - x)/t, rho ~ c^(2/(g-1)).
    const double c_ratio = 2.0 / (kGamma + 1.0) + (kGamma - 1.0) /
                                                      ((kGamma + 1.0) * kSoundSpeedLeft) *
                                                      (kDiaphragm - x) / kTime;
    return std::pow(c_ratio, 2.0 / (kGamma - 1.0));
  }
  if (x < kContact) return 0.426319;
  if (x < kShock) return 0.265574;
  return 0.125;
}

// The density profile as a path over the rectangle r (density 0 at the bottom, 1 at the top).
QPainterPath SodProfilePath(const QRectF& r) {
  QPainterPath path;
  constexpr int kSamples = 400;
  for (int k = 0; k <= kSamples; ++k) {
    const double x = static_cast<double>(k) / kSamples;
    const QPointF pt(r.left() + x * r.width(), r.bottom() - SodDensity(x) * r.height());
    if (k == 0) {
      path.moveTo(pt);
    } else {
      path.lineTo(pt);
    }
  }
  return path;
}

// The waves of a Riemann problem in the x-t plane from the point `origin` (time grows upwards):
// a rarefaction fan to the left, a contact and a shock to the right.
void DrawWaveDiagram(QPainter& p, QPointF origin, double height, const QColor& ink) {
  p.setPen(QPen(ink, 1.2));
  for (int k = 0; k < 7; ++k) {
    const double slope = -1.2 + 0.11 * k;  // dx/dt in picture units
    p.drawLine(origin, origin + QPointF(slope * height, -height));
  }
  QPen contact(ink, 1.2, Qt::DashLine);
  p.setPen(contact);
  p.drawLine(origin, origin + QPointF(0.95 * height, -height));
  p.setPen(QPen(ink, 2.4));
  p.drawLine(origin, origin + QPointF(1.75 * height, -height));
}

// A shock tube seen from the side: walls, end caps, the burst diaphragm and the density
// profile inside.
void DrawShockTube(QPainter& p, const QRectF& tube, const QColor& ink) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(ink, 2.0));
  p.drawRoundedRect(tube, tube.height() / 2.5, tube.height() / 2.5);
  QPen diaphragm(ink, 1.5, Qt::DashLine);
  p.setPen(diaphragm);
  const double x_d = tube.left() + 0.5 * tube.width();
  p.drawLine(QPointF(x_d, tube.top()), QPointF(x_d, tube.bottom()));
  p.setPen(QPen(ink, 1.6));
  p.drawPath(SodProfilePath(tube.adjusted(8, 10, -8, -8)));
}

}  // namespace

QImage MakeBackgroundPicture() {
  constexpr int kSize = 1400;
  QImage img(kSize, kSize, QImage::Format_RGB888);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);

  // A cool, pale gradient: light enough for black captions anywhere.
  QLinearGradient sky(0, 0, kSize * 0.3, kSize);
  sky.setColorAt(0.0, QColor(236, 241, 245));
  sky.setColorAt(0.55, QColor(224, 233, 240));
  sky.setColorAt(1.0, QColor(214, 225, 233));
  p.fillRect(img.rect(), sky);

  // Graph paper, barely there.
  p.setPen(QPen(QColor(120, 150, 175, 18), 1));
  for (int k = 0; k <= kSize; k += 40) {
    p.drawLine(k, 0, k, kSize);
    p.drawLine(0, k, kSize, k);
  }

  // Wave diagrams along the top strip and the foot of the window, where the background shows.
  const QColor wave_ink(70, 105, 140, 34);
  DrawWaveDiagram(p, QPointF(300, 165), 150, wave_ink);
  DrawWaveDiagram(p, QPointF(1060, 900), 260, wave_ink);

  // A shock tube along the bottom strip.
  DrawShockTube(p, QRectF(60, 640, 1280, 110), QColor(60, 95, 130, 40));

  p.end();
  return img;
}

QImage MakeTestButtonPicture() {
  constexpr int kWidth = 731;
  constexpr int kHeight = 553;
  QImage img(kWidth, kHeight, QImage::Format_RGB888);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);

  QLinearGradient panel(0, 0, 0, kHeight);
  panel.setColorAt(0.0, QColor(250, 251, 252));
  panel.setColorAt(1.0, QColor(222, 231, 239));
  p.fillRect(img.rect(), panel);

  // The profile sits low, below the caption's line, and pale.
  const QRectF plot(40, kHeight * 0.66, kWidth - 80, kHeight * 0.24);
  p.setPen(QPen(QColor(120, 150, 180, 70), 6));
  p.drawLine(plot.bottomLeft(), plot.bottomRight());
  p.setPen(QPen(QColor(70, 120, 170, 90), 14));
  p.drawPath(SodProfilePath(plot));

  // A thin frame, so the buttons stand out from the background.
  p.setPen(QPen(QColor(120, 140, 160), 12));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(6, 6, kWidth - 12, kHeight - 12));
  p.end();
  return img;
}

namespace {

// Paints the background picture before the window's own (empty) paint; the children paint over
// it afterwards.
class BackgroundPainter : public QObject {
 public:
  BackgroundPainter(QWidget* window, const QImage& picture)
      : QObject(window), picture_(picture) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      auto* w = static_cast<QWidget*>(watched);
      QPainter p(w);
      p.drawImage(0, 0, picture_);
    }
    return false;
  }

 private:
  QImage picture_;
};

}  // namespace

void ShowBackgroundPicture(QWidget* window, const QImage& picture) {
  window->installEventFilter(new BackgroundPainter(window, picture));
  window->update();
}

}  // namespace fluvane
