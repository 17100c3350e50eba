#pragma once

#include <QPixmap>
#include <QSize>
#include <functional>
#include <memory>
#include <string>

#include "base/services.h"

class QWidget;

namespace numira::widgets {

class ValueDialog;

// The desktop side of base::Services for the window programs: real Qt
// dialogs, the system clipboard and the system beep. Dialogs are parented
// to the active window so they open above it.
class QtServices : public base::Services {
public:
  QtServices();
  ~QtServices() override;

  // A modal information box; the calculator program replaces it by its own
  // notice window.
  void notice(const std::string& text) override;
  void message(const std::string& text) override;
  bool askYesNo(const std::string& question) override;
  std::optional<std::string> askText(const std::string& title, const std::string& prompt, const std::string& proposal,
                                     bool multiLine) override;
  // The value-entry dialog `entra`, one for the run (made at first use).
  std::optional<std::string> askValue(const base::ValueQuestion& question) override;
  void setValueTexts(const std::string& caption, const std::string& button) override;
  std::optional<std::string> askSaveFile(const std::string& title, const std::string& folder, const std::string& name,
                                         const std::string& filter) override;
  std::optional<std::string> askOpenFile(const std::string& title, const std::string& folder,
                                         const std::string& filter) override;
  void setClipboardText(const std::string& text) override;
  std::string clipboardText() override;
  void beep() override;
  bool openFile(const std::string& path) override;
  bool openUrl(const std::string& address) override;

  // The decimal separator of the value dialog's numbers (the run's
  // notation unless told).
  void setDecimalSeparator(char decimal);
  // The value dialog's background, asked for at every activation with the
  // dialog's size: the main window's skin.
  void setValueBackground(std::function<QPixmap(QSize)> background);
  ValueDialog& valueDialog();

protected:
  static QWidget* dialogParent();

private:
  std::unique_ptr<ValueDialog> entra_;
  std::optional<char> decimal_;
  std::function<QPixmap(QSize)> valueBackground_;
  QString valueCaption_, valueButton_;
};

}  // namespace numira::widgets
