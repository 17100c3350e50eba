#include "shellservices.h"

#include <QString>

#include "aviso.h"

namespace numira::shell {

NumiraServices::NumiraServices() : aviso_(std::make_unique<Taviso>()) {}

NumiraServices::~NumiraServices() = default;

void NumiraServices::setNoticeTexts(const std::string& title, const std::string& button) {
  aviso_->setTexts(QString::fromStdString(title), QString::fromStdString(button));
}

void NumiraServices::notice(const std::string& text) { aviso_->muestraaviso(QString::fromStdString(text)); }

}  // namespace numira::shell
