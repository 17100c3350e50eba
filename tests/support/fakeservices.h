#pragma once

#include <deque>
#include <string>
#include <utility>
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
  std::optional<std::string> askText(const std::string& title, const std::string& prompt, const std::string& proposal,
                                     bool multiLine) override {
    textQuestions.push_back(title + "|" + prompt + "|" + proposal + (multiLine ? "|lines" : ""));
    if (textAnswers.empty()) return std::nullopt;
    std::optional<std::string> answer = textAnswers.front();
    textAnswers.pop_front();
    return answer;
  }
  // The value dialog: an answer from `valueAnswers` (nothing cancels); with
  // none queued, OK on the proposal.
  std::optional<std::string> askValue(const base::ValueQuestion& question) override {
    valueQuestions.push_back(question.heading + "|" + question.prompt + "|" + question.proposal);
    if (valueAnswers.empty()) return question.proposal;
    std::optional<std::string> answer = valueAnswers.front();
    valueAnswers.pop_front();
    return answer;
  }
  std::optional<std::string> askSaveFile(const std::string& title, const std::string& folder, const std::string& name,
                                         const std::string& filter) override {
    saveQuestions.push_back(title + "|" + folder + "|" + name + "|" + filter);
    if (saveAnswers.empty()) return std::nullopt;
    std::optional<std::string> answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
  }
  std::optional<std::string> askOpenFile(const std::string& title, const std::string& folder,
                                         const std::string& filter) override {
    openQuestions.push_back(title + "|" + folder + "|" + filter);
    if (openAnswers.empty()) return std::nullopt;
    std::optional<std::string> answer = openAnswers.front();
    openAnswers.pop_front();
    return answer;
  }
  void setClipboardText(const std::string& text) override { clipboard = text; }
  std::string clipboardText() override { return clipboard; }
  void beep() override { ++beeps; }
  void alarm(int times, int gapMs) override { alarms.emplace_back(times, gapMs); }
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
  // Answers to text boxes in order; an empty one cancels.
  std::deque<std::optional<std::string>> textAnswers;
  std::vector<std::string> textQuestions;
  std::deque<std::optional<std::string>> valueAnswers;
  std::vector<std::string> valueQuestions;
  // Paths chosen in save dialogs in order; an empty one cancels.
  std::deque<std::optional<std::string>> saveAnswers;
  std::vector<std::string> saveQuestions;
  // Paths chosen in open dialogs in order; an empty one cancels.
  std::deque<std::optional<std::string>> openAnswers;
  std::vector<std::string> openQuestions;
  std::string clipboard;
  int beeps = 0;
  // Each alarm asked for: times and gap in milliseconds.
  std::vector<std::pair<int, int>> alarms;
};

}  // namespace numira::testing
