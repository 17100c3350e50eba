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

QString title() {
  const QString name = QGuiApplication::applicationDisplayName();
  return name.isEmpty() ? QStringLiteral("Numira") : name;
}

}  // namespace

QtServices::QtServices() = default;
QtServices::~QtServices() = default;

QWidget* QtServices::dialogParent() { return QApplication::activeWindow(); }

void QtServices::notice(const std::string& text) {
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
    if (decimal_) entra_->setDecimalSeparator(*decimal_);
    entra_->background = valueBackground_;
    entra_->setTexts(valueCaption_, valueButton_);
  }
  return *entra_;
}

// "Description|*.ext" becomes Qt's "Description (*.ext)".
std::optional<std::string> QtServices::askSaveFile(const std::string& title, const std::string& folder,
                                                  const std::string& name, const std::string& filter) {
  QString qtFilter = QString::fromStdString(filter);
  if (const qsizetype bar = qtFilter.indexOf(u'|'); bar >= 0) {
    qtFilter = qtFilter.left(bar) + QStringLiteral(" (") + qtFilter.mid(bar + 1) + u')';
  }
  const QString start = QDir(QString::fromStdString(folder)).filePath(QString::fromStdString(name));
  const QString chosen =
      QFileDialog::getSaveFileName(dialogParent(), QString::fromStdString(title), start, qtFilter);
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
    return QProcess::startDetached(info.absoluteFilePath(), {}, info.absolutePath());
  }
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
