// Implements the window's controls over Qt widgets.
#include "controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "twips.h"

namespace fluvane {

// Twips convert to whole pixels; a negative width or height becomes 0, but the position is not
// clamped.
void PlaceTwips(QWidget* w, double left, double top, double width, double height) {
  w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), std::max(0, TwipsToPixels(width)),
                 std::max(0, TwipsToPixels(height)));
}

TextBox::TextBox(QWidget* parent, const QString& design_text, double left, double top,
                 double width, double height, const QString& tool_tip)
    : QLineEdit(parent) {
  PlaceTwips(this, left, top, width, height);
  setText(design_text);
  if (!tool_tip.isEmpty()) setToolTip(tool_tip);
}

void TextBox::SetText(const QString& t) {
  // Unlike ShowText, signals are not blocked here, so a real change still reaches connected slots.
  if (t != text()) setText(t);
}

void TextBox::ShowText(const QString& t) {
  // The blocker holds back every signal until it leaves scope, so showing a text runs no edit
  // handlers.
  const QSignalBlocker quiet(this);
  setText(t);
}

ScrollBar::ScrollBar(QWidget* parent, Qt::Orientation o, double left, double top, double width,
                     double height, const QString& tool_tip)
    : QScrollBar(o, parent) {
  PlaceTwips(this, left, top, width, height);
  setRange(0, 32767);
  setValue(0);
  setSingleStep(1);
  setPageStep(1);
  setTracking(true);
  if (!tool_tip.isEmpty()) setToolTip(tool_tip);
}

int ScrollBar::Clamp16(long long v) {
  // For example, 40000 becomes 32767 and -50000 becomes -32768.
  return static_cast<int>(std::clamp<long long>(v, -32768, 32767));
}

// Qt keeps min <= max by moving the other bound; the window never writes a reversed range.
void ScrollBar::SetMin(int v) { setMinimum(Clamp16(v)); }
void ScrollBar::SetMax(int v) { setMaximum(Clamp16(v)); }
void ScrollBar::SetValue(int v) { setValue(Clamp16(v)); }
void ScrollBar::ShowValue(int v) {
  // Blocks valueChanged for this one write, so code can show a position without running the scroll
  // handlers.
  const QSignalBlocker quiet(this);
  setValue(Clamp16(v));
}
void ScrollBar::SetSmallChange(int v) { setSingleStep(Clamp16(v)); }
void ScrollBar::SetLargeChange(int v) { setPageStep(Clamp16(v)); }

Label::Label(QWidget* parent, const QString& caption, double left, double top, double width,
             double height, const QString& tool_tip)
    : QLabel(caption, parent) {
  PlaceTwips(this, left, top, width, height);
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (!tool_tip.isEmpty()) setToolTip(tool_tip);
}

CommandButton::CommandButton(QWidget* parent, const QString& caption, double left, double top,
                             double width, double height, const QString& tool_tip)
    : QPushButton(caption, parent) {
  PlaceTwips(this, left, top, width, height);
  // Tab focus only: clicking the button does not take the keyboard focus from another control.
  setFocusPolicy(Qt::TabFocus);
  if (!tool_tip.isEmpty()) setToolTip(tool_tip);
}

void CommandButton::SetPicture(const QImage& image) {
  QPalette pal = palette();
  // The picture is scaled once, to the size the button has at this call.
  pal.setBrush(QPalette::Button, QBrush(image.scaled(size(), Qt::IgnoreAspectRatio,
                                                     Qt::SmoothTransformation)));
  setPalette(pal);
  setAutoFillBackground(true);
  setFlat(true);
}

ListBox::ListBox(QWidget* parent, const QStringList& items, double left, double top,
                 double width, double height, const QString& tool_tip)
    : QListWidget(parent) {
  PlaceTwips(this, left, top, width, height);
  addItems(items);
  if (!tool_tip.isEmpty()) setToolTip(tool_tip);
  // The click runs whenever the selection changes: by the mouse, the arrow keys or code.
  connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
    // Row -1 comes when no item is current, for example after the list is cleared, and then no
    // Click is sent.
    if (row >= 0) emit Click();
  });
}

QString ListBox::Text() const {
  const QListWidgetItem* it = currentItem();
  return it ? it->text() : QString();
}

bool ListBox::SelectText(const QString& t) {
  for (int i = 0; i < count(); ++i) {
    if (item(i)->text() == t) {
      // Selecting the item already selected changes nothing, but still runs the click.
      if (currentRow() == i) {
        // setCurrentRow with the row already current sends no currentRowChanged, so Click is sent
        // here instead. Each found text therefore gives exactly one Click; a text not in the list
        // gives none and returns false.
        emit Click();
      } else {
        setCurrentRow(i);
      }
      return true;
    }
  }
  return false;
}

PictureBox::PictureBox(QWidget* parent, Scale scale, double left, double top, double width,
                       double height, const QString& tool_tip)
    : QWidget(parent), scale_(scale) {
  // paintEvent always draws image_, which FitImage keeps at the widget's size, so Qt need not
  // erase the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  MoveTwips(left, top, width, height);
  if (!tool_tip.isEmpty()) setToolTip(tool_tip);
}

double PictureBox::UnitsPerPixel() const {
  return scale_ == Scale::Twips ? static_cast<double>(kTwipsPerPixel) : 1.0;
}

double PictureBox::ScaleWidth() const { return image_.width() * UnitsPerPixel(); }
double PictureBox::ScaleHeight() const { return image_.height() * UnitsPerPixel(); }

void PictureBox::MoveTwips(double left, double top, double width, double height) {
  PlaceTwips(this, left, top, width, height);
  // setGeometry sends the resize event later on a hidden widget; size the image now.
  FitImage();
}

void PictureBox::resizeEvent(QResizeEvent*) { FitImage(); }

void PictureBox::FitImage() {
  // The image is at least 1 by 1 pixel, so a widget of zero size still has an image to paint on.
  const QSize want = size().expandedTo(QSize(1, 1));
  if (image_.size() == want) return;
  QImage next(want, QImage::Format_RGB32);
  // The new image is filled with the background, then the old one is drawn at its top-left corner.
  // Growing keeps the drawing and shows new area in back_; shrinking crops it.
  next.fill(back_);
  QPainter p(&next);
  p.drawImage(0, 0, image_);
  image_ = next;
}

void PictureBox::Cls() {
  image_.fill(back_);
  update();
}

QPointF PictureBox::ToPixels(double x, double y) const {
  // Far-off points are pulled in to a range the painter handles; lines to them are cut at the
  // picture's edge all the same.
  static constexpr double kFar = 1.0e6;
  const double u = UnitsPerPixel();
  // NaN or infinite coordinates map to 0. For example, x = 1e9 twips with 15 twips per pixel is
  // 6.7e7 pixels, which is pulled in to 1e6.
  auto clampf = [](double v) { return std::isfinite(v) ? std::clamp(v, -kFar, kFar) : 0.0; };
  return {clampf(x / u), clampf(y / u)};
}

void PictureBox::Line(double x1, double y1, double x2, double y2) {
  QPainter p(&image_);
  p.setPen(QPen(fore_, 1));
  // Drawing goes into image_; update only schedules paintEvent to copy it to the screen.
  p.drawLine(ToPixels(x1, y1), ToPixels(x2, y2));
  update();
}

void PictureBox::Polyline(const double* xs, const double* ys, int n) {
  // xs and ys must each hold n values; fewer than two points draw nothing.
  if (n < 2) return;
  QPainter p(&image_);
  p.setPen(QPen(fore_, 1));
  QPointF prev = ToPixels(xs[0], ys[0]);
  for (int i = 1; i < n; ++i) {
    const QPointF next = ToPixels(xs[i], ys[i]);
    p.drawLine(prev, next);
    prev = next;
  }
  update();
}

void PictureBox::Box(double x1, double y1, double x2, double y2, bool filled) {
  QPainter p(&image_);
  const QRectF r = QRectF(ToPixels(x1, y1), ToPixels(x2, y2)).normalized();
  if (filled) {
    // A 1-pixel outline covers one pixel more to the right and bottom than fillRect of the same
    // rectangle, so the fill is widened by one to match.
    p.fillRect(r.adjusted(0, 0, 1, 1), fore_);
  } else {
    p.setPen(QPen(fore_, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
  }
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, image_);
}

static int ButtonCode(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

static int ShiftCode(Qt::KeyboardModifiers m) {
  // The flags combine; for example, Shift+Alt gives 1 | 4 = 5.
  return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
         (m & Qt::AltModifier ? 4 : 0);
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
  pressed_ = true;
  const double u = UnitsPerPixel();
  // Pixel positions are multiplied by UnitsPerPixel, so the handler gets coordinates in the box's
  // own scale.
  emit MouseDown(ButtonCode(e->button()), ShiftCode(e->modifiers()), e->position().x() * u,
                 e->position().y() * u);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
  // A Click needs a press in this widget and a release inside it; releasing outside cancels it.
  if (pressed_ && rect().contains(e->position().toPoint())) emit Click();
  pressed_ = false;
}

// Because this override does not pass the event to mousePressEvent, pressed_ stays false, and the
// release after a double-click sends no second Click.
void PictureBox::mouseDoubleClickEvent(QMouseEvent*) { emit DblClick(); }

}  // namespace fluvane
