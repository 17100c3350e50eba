#pragma once

#include <QString>
#include <QWidget>

#include "base/inifile.h"
#include "base/services.h"
#include "frame/framelesswindow.h"
#include "modframe/framerules.h"
#include "modframe/moduleinfo.h"

class QComboBox;
class QLabel;
class QStackedWidget;
class QTextBrowser;
class QToolButton;

namespace numira::frame {
class TitleStrip;
}

namespace numira::widgets {
class NumericEdit;
class TabBar;
}  // namespace numira::widgets

namespace numira::modframe {

class PrintService;

// The main window `TForm1` of a module, on the frame all programs share:
// the title strip (status label `Estado` as drag handle, the picture
// `Imagetitulo`, the title buttons the module's description lists), the
// module's page controls with the tab bars that stand for their tabs, the
// precision selector, the print view and, where the description asks for
// them, the calculator dialog, the width grip and the document viewer of
// the page "Conceptos". What sets the modules apart is data of their
// description, not branches here.
class ModuleWindow : public frame::FramelessWindow {
  Q_OBJECT

public:
  ModuleWindow(Module module, QString programFolder, base::Services& services, PrintService& printer,
               QWidget* parent = nullptr);
  ~ModuleWindow() override;

  Module module() const { return module_; }
  QString moduleTitle() const { return titulo_; }
  // `polinomio`: the mask results are written with.
  QString displayMask() const { return precision_.mask(); }
  // The precision last applied by `deci1`.
  int precisionDecimals() const { return precision_.decimals(); }

  QStackedWidget* pageControl(const QString& name) const;
  widgets::TabBar* tabBar(const QString& name) const;
  QWidget* page(const QString& name) const;

  // Handlers of the frame, named as the controls' events.
  void DisplayHint(const QString& hint);
  void deci1Change();
  void suma1Change(widgets::NumericEdit* edit);
  void impri1Click();
  void MaximizarClick();
  void salir2Click();
  void Calculator1Click();
  // `Infor1`, `Infor2`, `Infor3`: the help page at the sender's topic.
  void Infor2Click(QObject* sender);

  // Result fields of `estadistica` share suma1Change; the pages register
  // theirs (the window registers the tag-1 fields it finds at creation).
  void registerResultEdit(widgets::NumericEdit* edit);

signals:
  // The active page of a page control changed (pages react to being shown).
  void pageShown(const QString& pageName);

protected:
  void showStatusHint(const QString& hint) override { DisplayHint(hint); }
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  void buildTitleBar();
  void buildPages();
  void buildEstadisticaPages();
  void buildPolinomioPages();
  void buildGeometriaPages();
  void FormCreate();
  void openHelp(const QString& anchor);
  void restoreTypedPrecision();
  void updateMaximizeIcon();

  Module module_;
  QString folder_;
  base::Services& services_;
  PrintService& printer_;
  PrecisionSelector precision_;

  QString titulo_;
  bool centred_ = false;

  frame::TitleStrip* Paneltitulo_ = nullptr;
  QLabel* Estado_ = nullptr;
  QToolButton* Maximizar_ = nullptr;
  QComboBox* deci1_ = nullptr;
  QWidget* Panel1_ = nullptr;
  QLabel* Image5_ = nullptr;
  QTextBrowser* browser_ = nullptr;
};

}  // namespace numira::modframe
