// The window's controls: thin wrappers over Qt widgets that keep the event rules the window's
// handlers are written against.
//
// - Writing a text box's text runs its change handler synchronously, nested, and only when the
//   text changes (QLineEdit::textChanged).
// - Writing a scroll bar's value runs its change handler only when the value changes; a Min or
//   Max write that moves the value into the new range does too; dragging the thumb does too
//   (QAbstractSlider::valueChanged with tracking on). Values are 16-bit.
// - Picture boxes keep what is drawn into them in a backing image, in their own scale (twips for
//   the line plots, pixels for the space-time picture), and report mouse-down, click and double
//   click in that scale.
// Positions and sizes are given in twips.
#pragma once

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>
#include <functional>

namespace fluvane {

// Places a widget at a twip rectangle of its parent.
void PlaceTwips(QWidget* w, double left, double top, double width, double height);

class TextBox : public QLineEdit {
  Q_OBJECT
 public:
  TextBox(QWidget* parent, const QString& design_text, double left, double top, double width,
          double height, const QString& tool_tip = {});
  QString Text() const { return text(); }
  // Runs the change handler (textChanged) only when the text differs.
  void SetText(const QString& t);
  // Shows a text without running the change handler: for a writer that has already set the
  // value the text stands for, which the handler must not read back from the box.
  void ShowText(const QString& t);
};

class ScrollBar : public QScrollBar {
  Q_OBJECT
 public:
  ScrollBar(QWidget* parent, Qt::Orientation o, double left, double top, double width,
            double height, const QString& tool_tip = {});
  int Min() const { return minimum(); }
  int Max() const { return maximum(); }
  int Value() const { return value(); }
  int SmallChange() const { return singleStep(); }
  int LargeChange() const { return pageStep(); }
  // 16-bit values: out-of-range writes are clamped to -32768..32767.
  void SetMin(int v);
  void SetMax(int v);
  void SetValue(int v);
  // Moves the thumb without running the change handler, as TextBox::ShowText shows a text.
  void ShowValue(int v);
  void SetSmallChange(int v);
  void SetLargeChange(int v);
  static int Clamp16(long long v);
};

class Label : public QLabel {
  Q_OBJECT
 public:
  Label(QWidget* parent, const QString& caption, double left, double top, double width,
        double height, const QString& tool_tip = {});
  QString Caption() const { return text(); }
  void SetCaption(const QString& c) {
    setText(c);
    if (on_caption_) on_caption_(*this);
  }
  // Runs after every new caption, for example to fit the font to it.
  void OnCaption(std::function<void(Label&)> f) { on_caption_ = std::move(f); }

 private:
  std::function<void(Label&)> on_caption_;
};

class CommandButton : public QPushButton {
  Q_OBJECT
 public:
  CommandButton(QWidget* parent, const QString& caption, double left, double top, double width,
                double height, const QString& tool_tip = {});
  QString Caption() const { return text(); }
  void SetCaption(const QString& c) { setText(c); }
  void SetPicture(const QImage& image);
};

class ListBox : public QListWidget {
  Q_OBJECT
 public:
  ListBox(QWidget* parent, const QStringList& items, double left, double top, double width,
          double height, const QString& tool_tip = {});
  QString Text() const;
  // Selects the item with this text as a user's click would, running the click handler.
  // Returns false (and changes nothing) when no item has the text.
  bool SelectText(const QString& t);
 signals:
  void Click();
};

// A picture box that keeps what is drawn into it.
class PictureBox : public QWidget {
  Q_OBJECT
 public:
  enum class Scale { Twips, Pixels };
  PictureBox(QWidget* parent, Scale scale, double left, double top, double width, double height,
             const QString& tool_tip = {});

  // Inner size in the picture's own scale.
  double ScaleWidth() const;
  double ScaleHeight() const;
  // Inner size in pixels.
  int PixelWidth() const { return image_.width(); }
  int PixelHeight() const { return image_.height(); }

  void MoveTwips(double left, double top, double width, double height);
  void Cls();
  void Line(double x1, double y1, double x2, double y2);
  // A box with corners (x1, y1) and (x2, y2), filled or as an outline.
  void Box(double x1, double y1, double x2, double y2, bool filled);
  // A polyline through the points (x, y pairs), in scale units.
  void Polyline(const double* xs, const double* ys, int n);

  QImage& Image() { return image_; }
  const QImage& Image() const { return image_; }
  void Refresh() { update(); }
  QColor ForeColor() const { return fore_; }
  QColor BackColor() const { return back_; }

 signals:
  void MouseDown(int button, int shift, double x, double y);
  void Click();
  void DblClick();

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;

 private:
  // Keeps the backing image at the widget's size, keeping what is drawn.
  void FitImage();
  double UnitsPerPixel() const;
  QPointF ToPixels(double x, double y) const;

  Scale scale_;
  QImage image_;
  QColor fore_ = Qt::black;
  QColor back_ = Qt::white;
  bool pressed_ = false;
};

}  // namespace fluvane
