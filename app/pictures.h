// The window's two decorative pictures, drawn in code: the background behind every control and
// the picture shared by the eight test buttons.
#pragma once

#include <QImage>

class QWidget;

namespace fluvane {

// 1400 x 1400 pixels, 24-bit colour: a pale gradient with faint shock-tube motifs (the tube
// with its diaphragm, the wave fan of a Riemann problem in the x-t plane, a density profile).
QImage MakeBackgroundPicture();

// 731 x 553 pixels, 24-bit colour: a light panel with a faint shock-tube density profile, light
// enough that a black caption drawn over it stays readable.
QImage MakeTestButtonPicture();

// Paints `picture` behind the children of `window`, at its top-left corner and unscaled (the
// part beyond the window's inner area is not shown). The picture is kept by a helper object
// that the window owns.
void ShowBackgroundPicture(QWidget* window, const QImage& picture);

}  // namespace fluvane
