#pragma once

#include <QPointer>

#include "shell/pages/page.h"

class QGroupBox;

namespace numira::shell {

// The page "Científica": the constants panel `Panelctes`, which the fold
// key `Despliega3` opens and closes, and the exchange group of the dual
// display.
class CientificaPage : public Page {
  Q_OBJECT

public:
  // `exchangeGroup` is the dual display's `Cajacambio`, laid out here.
  // `memoryGroup` is the memories group `GroupBox1`, laid out above it.
  CientificaPage(QWidget* exchangeGroup, QWidget* memoryGroup, QWidget* parent = nullptr);

  // The constants panel open (tall) or closed; kept until the page exists.
  void setConstantsOpen(bool open);

protected:
  void build() override;

private:
  QPointer<QWidget> exchangeGroup_;
  QPointer<QWidget> memoryGroup_;
  QGroupBox* Panelctes = nullptr;
  bool constantsOpen_ = false;
};

}  // namespace numira::shell
