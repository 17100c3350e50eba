#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <optional>
#include <random>
#include <string>

#include "base/services.h"
#include "modframe/printview.h"

namespace numira::monkey {

// Services that answer every question at random, as a user clicking about
// would: Yes or No, a typed text or a cancel, a file in the run's own
// folder or a cancel. Nothing reaches the desktop: no dialog, no program,
// no browser, no sound; the clipboard lives here.
class RandomServices : public base::Services {
public:
  RandomServices(std::mt19937& random, QString folder) : random_(random), folder_(std::move(folder)) {}

  void notice(const std::string&) override {}
  void message(const std::string&) override {}
  bool askYesNo(const std::string&) override { return coin(); }
  std::optional<std::string> askText(const std::string&, const std::string&, const std::string& proposal,
                                     bool) override {
    if (coin()) return std::nullopt;
    return pick({proposal, "", "12", "-3,5", "abc", "1E400", "Ñandú €"});
  }
  std::optional<std::string> askValue(const base::ValueQuestion& question) override {
    if (coin()) return std::nullopt;
    return pick({question.proposal, "0", "7", "-1", "2,5", "1E300", "x", "FF", "101"});
  }
  std::optional<std::string> askSaveFile(const std::string&, const std::string&, const std::string& name,
                                         const std::string&) override {
    if (coin()) return std::nullopt;
    const std::string suffix = name.find('.') != std::string::npos ? name.substr(name.rfind('.')) : ".txt";
    const std::string names[] = {"saved" + suffix, "saved.txt", "saved.xlsx", "saved.rtf", "saved.png", "saved"};
    return QDir(folder_).filePath(QString::fromStdString(names[index(std::size(names))])).toStdString();
  }
  std::optional<std::string> askOpenFile(const std::string&, const std::string&, const std::string&) override {
    if (coin()) return std::nullopt;
    // A text, a language file, a picture that is not one, a file that is gone.
    const char* names[] = {"open.txt", "open.lng", "open.bmp", "missing.txt"};
    const QString path = QDir(folder_).filePath(QString::fromLatin1(names[index(std::size(names))]));
    if (!path.endsWith(QStringLiteral("missing.txt"))) {
      QFile file(path);
      if (file.open(QIODevice::WriteOnly)) file.write("[INFOR]\nEuros=\x80 x\nlínea\n1,5\n");
    }
    return path.toStdString();
  }
  void setClipboardText(const std::string& text) override { clipboard_ = text; }
  std::string clipboardText() override { return clipboard_; }
  void beep() override {}
  void alarm(int, int) override {}
  bool openFile(const std::string&) override { return coin(); }
  bool openUrl(const std::string&) override { return coin(); }

private:
  bool coin() { return std::uniform_int_distribution<int>(0, 1)(random_) == 1; }
  std::size_t index(std::size_t size) { return std::uniform_int_distribution<std::size_t>(0, size - 1)(random_); }
  std::string pick(std::initializer_list<std::string> answers) { return answers.begin()[index(answers.size())]; }

  std::mt19937& random_;
  QString folder_;
  std::string clipboard_;
};

// A printer whose dialog is confirmed or cancelled at random; nothing prints.
class RandomPrinter : public modframe::PrintService {
public:
  explicit RandomPrinter(std::mt19937& random) : random_(random) {}
  bool printImage(QWidget*, const QImage&) override { return std::uniform_int_distribution<int>(0, 1)(random_) == 1; }

private:
  std::mt19937& random_;
};

}  // namespace numira::monkey
