#pragma once

#include <deque>
#include <string>
#include <vector>

#include "base/services.h"

namespace numira::testing {

// Records what the program shows and answers questions from a script.
class FakeServices : public base::Services {
public:
  void notice(const std::string& text) override { notices.push_back(text); }
  void message(const std::string& text) override { messages.push_back(text); }
  bool askYesNo(const std::string& question) override {
    questions.push_back(question);
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void setClipboardText(const std::string& text) override { clipboard = text; }
  std::string clipboardText() override { return clipboard; }
  void beep() override { ++beeps; }
  bool openFile(const std::string& path) override {
    opened.push_back(path);
    return openSucceeds;
  }
  bool openUrl(const std::string& address) override {
    addresses.push_back(address);
    return openSucceeds;
  }

  std::vector<std::string> notices, messages, questions, opened, addresses;
  bool openSucceeds = true;
  std::deque<bool> answers;
  std::string clipboard;
  int beeps = 0;
};

}  // namespace numira::testing
