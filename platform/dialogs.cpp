// Implements the Qt prompts.
#include "dialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

#include "twips.h"

namespace fluvane {

QString QtDialogs::InputBox(const QString& prompt, const QString& title,
                            const QString& default_answer,
                            std::optional<QPoint> position_twips) {
  QInputDialog dlg(owner_);
  dlg.setWindowTitle(title);
  dlg.setLabelText(prompt);
  dlg.setTextValue(default_answer);
  if (position_twips) {
    dlg.move(TwipsToPixels(position_twips->x()), TwipsToPixels(position_twips->y()));
  }
  if (dlg.exec() != QDialog::Accepted) return QString();
  return dlg.textValue();
}

void QtDialogs::MsgBox(const QString& text, const QString& title) {
  QMessageBox::information(owner_, title, text, QMessageBox::Ok);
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

QString QtDialogs::OpenFileName(const QString& title, const QString& filter) {
  return QFileDialog::getOpenFileName(owner_, title, QString(), QtFilter(filter));
}

QString QtDialogs::SaveFileName(const QString& title, const QString& filter) {
  return QFileDialog::getSaveFileName(owner_, title, QString(), QtFilter(filter));
}

}  // namespace fluvane
