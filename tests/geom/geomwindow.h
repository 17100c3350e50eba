#pragma once

// A geometria window offscreen with scripted services, for the page tests:
// show a page, find its controls, type into fields and click buttons.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "base/notation.h"
#include "geom/pages/geompages.h"
#include "modframe/modulewindow.h"
#include "modframe/printview.h"
#include "shell/qtenvironment.h"
#include "support/fakeservices.h"
#include "support/modulewindowtest.h"
#include "widgets/numericedit.h"

namespace numira::testing {

inline const bool kGeomQt = useQApplication();

struct GeomWindowTest : ModuleWindowTest {
  void SetUp() override {
    ASSERT_TRUE(kGeomQt);
    openWindow(modframe::Module::Geometria, geom::pageFactory(), base::Notation::american());
  }

  QWidget* show(const char* page) { return window->showPage(QString::fromLatin1(page)); }

  widgets::NumericEdit* edit(const char* name) { return find<widgets::NumericEdit>(name); }
  QString text(const char* name) {
    if (auto* e = window->findChild<widgets::NumericEdit*>(QString::fromLatin1(name))) return e->text();
    if (auto* l = window->findChild<QLabel*>(QString::fromLatin1(name))) return l->text();
    ADD_FAILURE() << "no text control " << name;
    return {};
  }
  // Replaces the field's text as a user would: select all, type.
  void type(const char* name, const QString& typed) {
    widgets::NumericEdit* e = edit(name);
    e->setFocus();
    e->selectAll();
    if (typed.isEmpty())
      QTest::keyClick(e, Qt::Key_Delete);
    else
      QTest::keyClicks(e, typed);
  }
  void click(const char* name) {
    auto* b = find<QAbstractButton>(name);
    if (b != nullptr) b->click();
  }
};

}  // namespace numira::testing
