#pragma once

// A module's window offscreen over a temporary folder, with scripted
// services and a printer whose dialog is always cancelled, for the page
// tests of the three modules: open the window in a notation, find its
// controls. The notation goes back to European after each test.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <memory>

#include "base/notation.h"
#include "modframe/modulewindow.h"
#include "modframe/printview.h"
#include "support/fakeservices.h"

namespace numira::testing {

class CancelledPrinter : public modframe::PrintService {
public:
  bool printImage(QWidget*, const QImage&) override { return false; }
};

struct ModuleWindowTest : ::testing::Test {
  QTemporaryDir dir;
  FakeServices services;
  CancelledPrinter printer;
  std::unique_ptr<modframe::ModuleWindow> window;

  void openWindow(modframe::Module module, modframe::PageFactory pages, base::Notation notation) {
    base::Notation::setCurrent(notation);
    window = std::make_unique<modframe::ModuleWindow>(module, std::move(pages), dir.path(), services, printer);
  }
  void TearDown() override { base::Notation::setCurrent(base::Notation::european()); }

  template <class T = QWidget>
  T* find(const char* name) {
    auto* w = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
};

}  // namespace numira::testing
