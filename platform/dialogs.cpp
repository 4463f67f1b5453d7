// Implements the Qt prompts.
#include "dialogs.h"

#include <QFileDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>

#include "twips.h"

namespace fluvane {

QString QtDialogs::InputBox(const QString& prompt, const QString& title,
                            const QString& default_answer,
                            std::optional<QPoint> position_twips) {
  QInputDialog dlg(owner_);
  dlg.setWindowTitle(title);
  dlg.setLabelText(prompt);
  dlg.setTextValue(default_answer);
  // The box is as wide as its title needs beside the title bar's buttons (its own layout
  // makes room for the prompt), but never wider than the screen.
  int width = std::max(dlg.sizeHint().width(), TitleBarWidth(title, dlg.font()));
  if (const QScreen* screen = dlg.screen())
    width = std::min(width, screen->availableGeometry().width());
  dlg.setMinimumWidth(width);
  dlg.resize(width, dlg.sizeHint().height());
  if (position_twips) {
    dlg.move(TwipsToPixels(position_twips->x()), TwipsToPixels(position_twips->y()));
  }
  if (dlg.exec() != QDialog::Accepted) return QString();
  return dlg.textValue();
}

void QtDialogs::MsgBox(const QString& text, const QString& title) {
  QMessageBox::information(owner_, title, text, QMessageBox::Ok);
}

void QtDialogs::Notice(const QString& text, const QString& title) {
  auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, owner_);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);
  box->show();
}

int QtDialogs::TitleBarWidth(const QString& title, const QFont& font) {
  QFont title_font = font;
  title_font.setBold(true);
  if (title_font.pointSizeF() > 0) title_font.setPointSizeF(title_font.pointSizeF() * 1.25);
  const QFontMetrics fm(title_font);
  // The icon and the minimise, maximise and close buttons, each about a line high and wide
  // with their margins, and the padding at both ends of the text.
  const int buttons = 4 * (fm.height() + 12);
  return fm.horizontalAdvance(title) + buttons + 2 * fm.averageCharWidth();
}

QString QtDialogs::QtFilter(const QString& filter) {
  const QStringList parts = filter.split('|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString desc = parts[i];
    const QString pattern = QString(parts[i + 1]).replace(';', ' ');
    if (!desc.contains('(')) desc += " (" + pattern + ")";
    out << desc;
  }
  return out.join(";;");
}

QString QtDialogs::QtFilterAt(const QString& filter, int filter_index) {
  const QStringList pairs = QtFilter(filter).split(";;");
  if (filter_index < 1 || filter_index > pairs.size()) return QString();
  return pairs[filter_index - 1];
}

QString QtDialogs::OpenFileName(const QString& title, const QString& filter, int filter_index) {
  QString selected = QtFilterAt(filter, filter_index);
  return QFileDialog::getOpenFileName(owner_, title, QString(), QtFilter(filter), &selected);
}

QString QtDialogs::SaveFileName(const QString& title, const QString& filter, int filter_index) {
  QString selected = QtFilterAt(filter, filter_index);
  return QFileDialog::getSaveFileName(owner_, title, QString(), QtFilter(filter), &selected);
}

}  // namespace fluvane
