#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace numira::base {
class IniFile;
}

namespace numira::shell {

// Names a control of a page as its form does: objectName, tag 0 and, when
// given, its hint.
template <typename T>
T* named(T* widget, const char* name, const char* hint = nullptr) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setProperty("tag", 0);
  if (hint) widget->setToolTip(QString::fromUtf8(hint));
  return widget;
}

// One page of numira's page control. The page exists from start-up as an
// empty sheet carrying its name and tab caption; its controls are built the
// first time it is shown (or when something needs them, such as the
// language template), so start-up time stays flat however full the pages
// grow. Each page is its own class in its own file under pages/.
class Page : public QWidget {
  Q_OBJECT

public:
  Page(const char* name, const QString& caption, QWidget* parent = nullptr);

  QString caption() const { return caption_; }
  bool built() const { return built_; }
  // Builds the controls now if they are not built yet.
  void ensureBuilt();

  // A language file was applied to the page's controls (after its caption
  // and hint passes); pages whose own texts follow the language read them here.
  virtual void languageApplied(const base::IniFile& file) { (void)file; }

  // Told once a page's controls exist (the window translates them and
  // registers their numeric boxes).
  std::function<void(Page*)> onBuilt;

  // A number field of the page: typing into it reaches the field, not the
  // calculator ("." becomes the decimal separator unless `keepsDot`).
  struct NumericBox {
    QWidget* box;
    bool keepsDot;
  };
  const std::vector<NumericBox>& numericBoxes() const { return numericBoxes_; }

protected:
  // Named by build() for each number field it creates.
  void addNumericBox(QWidget* box, bool keepsDot) { numericBoxes_.push_back({box, keepsDot}); }
  // Creates the page's controls under this sheet.
  virtual void build() = 0;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // Shown, but lying wholly outside its window (the standard view keeps the
  // page area beside the calculator, beyond the window's edge): nobody can
  // see it, so it is built when it comes into sight instead.
  bool outOfSight() const;
  void buildWhenInSight();

  bool watching_ = false;
  QString caption_;
  bool built_ = false;
  std::vector<NumericBox> numericBoxes_;
};

// A page whose controls arrive with a later feature: an empty sheet.
class EmptyPage : public Page {
  Q_OBJECT

public:
  using Page::Page;

protected:
  void build() override {}
};

}  // namespace numira::shell
