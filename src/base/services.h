#pragma once

#include <optional>
#include <string>

namespace numira::base {

// The numeric-value notice: a value the user gave cannot be read as a number.
inline constexpr const char* kNumericValueNotice = "Especifique un valor numérico";

// How the value-entry dialog shows and reads its value.
enum class ValueFormat { Float, Integer, FreeText, Hexadecimal, Binary, Octal };

// What the value-entry dialog asks: a heading, a prompt, the value it
// starts from (already written in the run's notation, or in the base of the
// format) and the format of its field.
struct ValueQuestion {
  std::string heading;
  std::string prompt;
  std::string proposal;
  ValueFormat format = ValueFormat::Float;
};

// Everything the programs ask of the user or the desktop. The window
// programs use a Qt implementation with real dialogs; tests use a scripted
// fake, so nothing blocks and nothing real is touched.
class Services {
public:
  virtual ~Services() = default;

  // The notice window (beep, message, modal until accepted).
  virtual void notice(const std::string& text) = 0;
  // The title and the accept button of the notice window in the language
  // in use; told on every change of language. Services without a window of
  // their own have nothing to relabel.
  virtual void setNoticeTexts(const std::string& title, const std::string& button) {
    (void)title;
    (void)button;
  }
  // The caption of the value-entry dialog and of its OK key in the language
  // in use; told on every change of language.
  virtual void setValueTexts(const std::string& caption, const std::string& button) {
    (void)caption;
    (void)button;
  }
  // A message box with one OK button.
  virtual void message(const std::string& text) = 0;
  // A Yes/No question; true for Yes.
  virtual bool askYesNo(const std::string& question) = 0;
  // A text typed into a box titled `title` under `prompt`, starting from
  // `proposal`; several lines when `multiLine`. Empty when cancelled.
  virtual std::optional<std::string> askText(const std::string& title, const std::string& prompt,
                                             const std::string& proposal, bool multiLine) = 0;
  // The value-entry dialog: the text left in its field when OK was pressed
  // (in the run's notation, or in the base of the format), nothing when it
  // was cancelled.
  virtual std::optional<std::string> askValue(const ValueQuestion& question) = 0;
  // A save-file chooser titled `title`, opening in `folder` with `name`
  // proposed; `filter` as "Description|*.ext". The chosen path, or nothing
  // when cancelled.
  virtual std::optional<std::string> askSaveFile(const std::string& title, const std::string& folder,
                                                 const std::string& name, const std::string& filter) = 0;
  // An open-file chooser titled `title`, opening in `folder`; `filter` as
  // "Description|*.ext|Description|*.ext". The chosen path, or nothing when
  // cancelled. Services without a chooser of their own cancel.
  virtual std::optional<std::string> askOpenFile(const std::string& title, const std::string& folder,
                                                 const std::string& filter) {
    (void)title;
    (void)folder;
    (void)filter;
    return std::nullopt;
  }
  virtual void setClipboardText(const std::string& text) = 0;
  virtual std::string clipboardText() = 0;
  virtual void beep() = 0;
  // The alarm of the timers: `times` rings `gapMs` apart, returning at once
  // (the rings of a window program follow from its event loop). Services
  // without a sound of their own ring at once, one beep per time.
  virtual void alarm(int times, int gapMs) {
    (void)gapMs;
    for (int k = 0; k < times; ++k) beep();
  }
  // Opens a file with the desktop's handler, or starts a program, by its
  // full path; false when that failed.
  virtual bool openFile(const std::string& path) = 0;
  // Opens a web or mail address ("http:", "https:", "mailto:") with the
  // desktop's handler; false when that failed or the address is of another
  // kind.
  virtual bool openUrl(const std::string& address) = 0;
};

}  // namespace numira::base
