#pragma once

#include <QGroupBox>
#include <functional>

#include "calc/calculator.h"
#include "shell/keymap.h"

class QAbstractButton;
class QCheckBox;
class QRadioButton;

namespace numira::shell {

// The scientific pad `trigono` ("Científica "): the function, trigonometric
// and factorial keys of the key map in a grid, the toggles `Kte` and `Circ`,
// and the angle modes `Panelgrados` (the radio buttons `gradossex`,
// `Radianes`, `Gradoscen` and the box `hiperbolica`). It renders the
// calculator's modes and forwards clicks.
class ScientificPad : public QGroupBox {
  Q_OBJECT

public:
  explicit ScientificPad(QWidget* parent = nullptr);

  QAbstractButton* kte() const { return Kte; }
  QAbstractButton* circ() const { return Circ; }
  // Shows the angle mode, the Hyp box and the function keys' captions.
  void render(const calc::CalculatorState& state);

  // A key was clicked (the toggles excepted).
  std::function<void(KeyCommand)> onCommand;
  // A toggle went down or up: Kte shows page 1 of the panel, Circ page 2.
  std::function<void(int page, bool down)> onToggle;
  // A radio button was checked, the Hyp box clicked.
  std::function<void(calc::AngleMode)> onAngleMode;
  std::function<void(bool checked)> onHiperbolica;

private:
  QWidget* buildModes();

  QAbstractButton* Kte = nullptr;
  QAbstractButton* Circ = nullptr;
  QRadioButton* gradossex = nullptr;
  QRadioButton* Radianes = nullptr;
  QRadioButton* Gradoscen = nullptr;
  QCheckBox* hiperbolica = nullptr;
};

// A small group of keys from a pad of the key map, `columns` wide: the
// unit multipliers `GroupBox3` and the circle keys `GroupBox2` of the
// panel under the pad.
QGroupBox* makeKeyGroup(QWidget* parent, Pad pad, const char* name, const QString& title,
                        const std::function<void(KeyCommand)>& onCommand);

}  // namespace numira::shell
