#pragma once

#include <string>

#include "base/services.h"

class QWidget;

namespace numira::widgets {

// The desktop side of base::Services for the window programs: real Qt
// dialogs, the system clipboard and the system beep. Dialogs are parented
// to the active window so they open above it.
class QtServices : public base::Services {
public:
  // A modal information box; the calculator program replaces it by its own
  // notice window.
  void notice(const std::string& text) override;
  void message(const std::string& text) override;
  bool askYesNo(const std::string& question) override;
  std::optional<std::string> askText(const std::string& title, const std::string& prompt, const std::string& proposal,
                                     bool multiLine) override;
  std::optional<std::string> askValue(const base::ValueQuestion& question) override;
  std::optional<std::string> askSaveFile(const std::string& title, const std::string& folder, const std::string& name,
                                         const std::string& filter) override;
  void setClipboardText(const std::string& text) override;
  std::string clipboardText() override;
  void beep() override;
  bool openFile(const std::string& path) override;
  bool openUrl(const std::string& address) override;

protected:
  static QWidget* dialogParent();
};

}  // namespace numira::widgets
