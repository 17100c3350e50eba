#pragma once

#include <QGroupBox>
#include <functional>
#include <string>
#include <vector>

#include "calc/calculator.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace numira::shell {

// The memories group `GroupBox1` ("Memorias "): the main memory `Memoria`,
// the key `memorias` ("Extend.") that opens the memory list, and the list:
// the grid `VLE` with the rows M2 ... M12, the keys `m2`, `mr2`, `mc2` on
// the selected row, and `guardamem` ("Salva") and `abremem` ("Carga"). It
// renders the calculator's memories and forwards edits and clicks.
class MemoryPanel : public QGroupBox {
  Q_OBJECT

public:
  MemoryPanel(calc::Calculator& calc, QWidget* parent = nullptr);

  QPushButton* memorias() const { return memorias_; }
  // The memory list `Panelmemorias` (VLE and its keys): the page lays it
  // out where the exchange group stands, which it replaces while open.
  QWidget* list() const { return list_; }
  bool listOpen() const;
  void render();

  // `memorias` went down or up: the window hides or shows what the list
  // covers.
  std::function<void(bool open)> onMemorias;
  // "Salva" saved the memories: the settings take them.
  std::function<void(const std::vector<std::string>& saved)> onSaved;

private:
  void buildList();
  void VLESelectCell(int row);

  calc::Calculator& calc_;
  QLineEdit* Memoria = nullptr;
  QPushButton* memorias_ = nullptr;
  QWidget* list_ = nullptr;
  QTableWidget* VLE = nullptr;
  QPushButton* m2 = nullptr;
  QPushButton* mr2 = nullptr;
  bool rendering_ = false;
};

}  // namespace numira::shell
