#pragma once

#include <QHash>
#include <QString>
#include <functional>

class QWidget;

namespace numira::modframe {

class ModuleWindow;

// What a module tells the frame about its pages: for each page whose
// contents belong to the module, the function that builds them into the
// empty sheet the frame made. The frame calls it once, the first time the
// page is shown. A page without one stays as the frame made it (pages that
// only hold sub-pages, pages still to come).
class PageFactory {
public:
  using Builder = std::function<void(QWidget* sheet, ModuleWindow& window)>;

  PageFactory& add(const QString& page, Builder build);
  // The builder of a page, or nullptr when the module has none for it.
  const Builder* builder(const QString& page) const;

  // What the module sets up when its window is created, after the frame's
  // own steps and before the first pages are built (its data, its close
  // handling); nullptr when it has nothing.
  using Creator = std::function<void(ModuleWindow& window)>;
  PageFactory& onCreate(Creator create);
  const Creator* create() const { return create_ ? &create_ : nullptr; }

private:
  QHash<QString, Builder> builders_;
  Creator create_;
};

}  // namespace numira::modframe
