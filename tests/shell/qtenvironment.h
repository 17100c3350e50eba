#pragma once

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace numira::testing {

// One QApplication for the whole test program (offscreen platform, set by
// ctest). Each test file that needs it calls useQApplication() at static
// initialisation; the environment is registered once.
class QtEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    if (QApplication::instance() == nullptr) app_ = std::make_unique<QApplication>(argc_, argv_);
  }
  void TearDown() override { app_.reset(); }

private:
  int argc_ = 1;
  char name_[12] = "shell_tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> app_;
};

inline bool useQApplication() {
  static const bool registered = (::testing::AddGlobalTestEnvironment(new QtEnvironment), true);
  return registered;
}

}  // namespace numira::testing
