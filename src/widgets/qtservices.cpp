/*
 * Implements base::Services with Qt: message and question boxes, text input, the value dialog,
 * file dialogs whose filters are translated from the "Description|pattern" form, the clipboard,
 * the beep, and opening files and addresses through the desktop. Each dialog is parented to the
 * application's active window. The value dialog is created lazily by valueDialog(). Its texts,
 * decimal separator and background are kept in this object: settings made before the dialog exists
 * are applied when it is created, and later settings are forwarded to it at once.
 */
#include "qtservices.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>

#include "widgets/valuedialog.h"

namespace numira::widgets {

namespace {

// The message boxes' caption is the application's display name, or "Numira" when none is set.
QString title() {
  const QString name = QGuiApplication::applicationDisplayName();
  return name.isEmpty() ? QStringLiteral("Numira") : name;
}

}  // namespace

QtServices::QtServices() = default;
QtServices::~QtServices() = default;

// Returns null when no window of the application is active, and the dialog then opens as a
// top-level window.
QWidget* QtServices::dialogParent() { return QApplication::activeWindow(); }

void QtServices::notice(const std::string& text) {
  // Unlike the other boxes, a notice beeps first and carries a fixed caption instead of title().
  QApplication::beep();
  QMessageBox::information(dialogParent(), QStringLiteral("Información"), QString::fromStdString(text));
}

void QtServices::message(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, title(), QString::fromStdString(text), QMessageBox::Ok, dialogParent());
  box.exec();
}

bool QtServices::askYesNo(const std::string& question) {
  QMessageBox box(QMessageBox::Question, title(), QString::fromStdString(question),
                  QMessageBox::Yes | QMessageBox::No, dialogParent());
  // With Yes as the default, Enter answers yes; No or closing the box gives false.
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}

std::optional<std::string> QtServices::askText(const std::string& title, const std::string& prompt,
                                              const std::string& proposal, bool multiLine) {
  bool accepted = false;
  const QString caption = QString::fromStdString(title), label = QString::fromStdString(prompt),
                start = QString::fromStdString(proposal);
  const QString text = multiLine ? QInputDialog::getMultiLineText(dialogParent(), caption, label, start, &accepted)
                                 : QInputDialog::getText(dialogParent(), caption, label, QLineEdit::Normal, start, &accepted);
  // Cancelling gives nullopt, which keeps it apart from an accepted empty text.
  if (!accepted) return std::nullopt;
  return text.toStdString();
}

std::optional<std::string> QtServices::askValue(const base::ValueQuestion& question) {
  return valueDialog().ask(question);
}

// The dialog may not exist yet: the texts wait for it.
void QtServices::setValueTexts(const std::string& caption, const std::string& button) {
  valueCaption_ = QString::fromStdString(caption);
  valueButton_ = QString::fromStdString(button);
  // When the dialog already exists, it takes the texts now; otherwise valueDialog() applies them
  // when it creates it.
  if (entra_) entra_->setTexts(valueCaption_, valueButton_);
}

void QtServices::setDecimalSeparator(char decimal) {
  decimal_ = decimal;
  if (entra_) entra_->setDecimalSeparator(decimal);
}

void QtServices::setValueBackground(std::function<QPixmap(QSize)> background) {
  valueBackground_ = std::move(background);
  if (entra_) entra_->background = valueBackground_;
}

// Made at first use, when the application object surely exists; a top
// window of its own, as it is centred on the desktop.
ValueDialog& QtServices::valueDialog() {
  if (!entra_) {
    entra_ = std::make_unique<ValueDialog>();
    // The separator is applied only when one was set; otherwise the dialog keeps its own.
    if (decimal_) entra_->setDecimalSeparator(*decimal_);
    entra_->background = valueBackground_;
    entra_->setTexts(valueCaption_, valueButton_);
  }
  return *entra_;
}

// "Description|*.ext" becomes Qt's "Description (*.ext)".
namespace {

// "Description|*.ext|Description|*.ext" as the entries of a Qt file dialog,
// each with the patterns it lists ("Text (*.txt)").
struct DialogFilter {
  QStringList entries;
  QStringList patterns;
};

DialogFilter dialogFilter(const std::string& filter) {
  DialogFilter out;
  // Parts are read in description–pattern pairs, and an odd last part is dropped; "Text
  // (*.txt)|*.txt|All|*.*" gives "Text (*.txt)" and "All (*.*)".
  const QStringList parts = QString::fromStdString(filter).split(u'|');
  for (qsizetype k = 0; k + 1 < parts.size(); k += 2) {
    QString description = parts[k].trimmed();
    const QString pattern = parts[k + 1].trimmed();
    // A description that already names its pattern keeps only its words.
    if (const qsizetype open = description.indexOf(u'('); open > 0) description = description.left(open).trimmed();
    out.entries << description + QStringLiteral(" (") + pattern + u')';
    out.patterns << pattern;
  }
  // A non-empty filter with no pair is passed to Qt as it stands, as a single entry.
  if (out.entries.isEmpty() && !filter.empty()) out.entries << QString::fromStdString(filter);
  return out;
}

}  // namespace

std::optional<std::string> QtServices::askSaveFile(const std::string& title, const std::string& folder,
                                                  const std::string& name, const std::string& filter) {
  const DialogFilter filters = dialogFilter(filter);
  // The proposed path is the name inside the folder.
  const QString start = QDir(QString::fromStdString(folder)).filePath(QString::fromStdString(name));
  // The first type is preselected, and Qt writes the type the user picked back into selected.
  QString selected = filters.entries.value(0);
  QString chosen = QFileDialog::getSaveFileName(dialogParent(), QString::fromStdString(title), start,
                                                filters.entries.join(QStringLiteral(";;")), &selected);
  // An empty name means the dialog was cancelled.
  if (chosen.isEmpty()) return std::nullopt;
  // A name typed without an extension takes the one of the chosen type.
  const qsizetype index = filters.entries.indexOf(selected);
  if (index >= 0 && QFileInfo(chosen).suffix().isEmpty()) {
    const QString pattern = filters.patterns[index];
    // Only a single "*.ext" pattern supplies an extension: "notes" with "*.txt" becomes
    // "notes.txt", while "*.*" or "*.txt;*.csv" have a second star and add nothing.
    if (pattern.startsWith(QStringLiteral("*.")) && pattern.lastIndexOf(u'*') == 0) chosen += pattern.mid(1);
  }
  return chosen.toStdString();
}

std::optional<std::string> QtServices::askOpenFile(const std::string& title, const std::string& folder,
                                                  const std::string& filter) {
  const DialogFilter filters = dialogFilter(filter);
  const QString chosen = QFileDialog::getOpenFileName(dialogParent(), QString::fromStdString(title),
                                                      QString::fromStdString(folder),
                                                      filters.entries.join(QStringLiteral(";;")));
  // An empty name means the dialog was cancelled.
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.toStdString();
}

void QtServices::setClipboardText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

std::string QtServices::clipboardText() { return QGuiApplication::clipboard()->text().toStdString(); }

void QtServices::beep() { QApplication::beep(); }

}  // namespace numira::widgets

namespace numira::widgets {

// A program file is started with its own folder as working folder; anything
// else goes to the desktop's handler for its type.
bool QtServices::openFile(const std::string& path) {
  const QString name = QString::fromStdString(path);
  const QFileInfo info(name);
  if (info.isFile() && info.isExecutable()) {
    // The result tells whether the process could be started, not how it ended.
    return QProcess::startDetached(info.absoluteFilePath(), {}, info.absolutePath());
  }
  // A path that does not exist returns false without asking the desktop.
  if (!info.exists()) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

// The desktop's handler gets the address as one argument; no shell reads it.
bool QtServices::openUrl(const std::string& address) {
  const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
                         scheme != QLatin1String("mailto"))) {
    return false;
  }
  return QDesktopServices::openUrl(url);
}

}  // namespace numira::widgets
