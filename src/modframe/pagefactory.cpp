/*
 * Keeps a module's page builders by page name, plus one optional create step; each setter returns
 * the factory so calls chain.
 */
#include "pagefactory.h"

namespace numira::modframe {

PageFactory& PageFactory::add(const QString& page, Builder build) {
  // Adding the same page again replaces its earlier builder.
  builders_.insert(page, std::move(build));
  return *this;
}

const PageFactory::Builder* PageFactory::builder(const QString& page) const {
  const auto found = builders_.constFind(page);
  return found == builders_.constEnd() ? nullptr : &found.value();
}

PageFactory& PageFactory::onCreate(Creator create) {
  create_ = std::move(create);
  return *this;
}

}  // namespace numira::modframe
