#pragma once

#include <QFrame>
#include <QUrl>
#include <array>
#include <functional>

#include "shell/settings.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextBrowser;
class QToolButton;

namespace numira::widgets {
class UpDown;
}

namespace numira::shell {

// The configuration panel `Panelconfig`, shown in place of the pages of the
// extended view: in settings mode its form `configBox` edits the settings
// record; in help mode the viewer `WebBrowser1` shows the local help pages.
// The panel only shows and reads back; the start-up code decides.
class ConfigPanel : public QFrame {
  Q_OBJECT

public:
  explicit ConfigPanel(QWidget* parent = nullptr);

  // Settings mode: the form filled from the record. `viewCaptions` are the
  // captions of the four view keys, `onTopCaption` the menu entry's.
  void showSettings(const Settings& settings, const QString& title, const std::array<QString, 4>& viewCaptions,
                    const QString& onTopCaption);
  // Help mode: the viewer showing `page` under `title`.
  void showHelp(const QString& title, const QUrl& page);
  // Help mode is the viewer shown.
  bool helpMode() const;
  // The form read back into the record (settings mode only).
  void readBack(Settings& settings) const;
  void setPosition(int left, int top);
  void setPositionRange(int maxLeft, int maxTop);

  QTextBrowser* viewer() const { return WebBrowser1; }

  std::function<void()> onAccept;              // salirconfig
  std::function<void()> onInfo;                // Infor1
  std::function<void()> onLanguageMenu;        // Lenguaje
  std::function<void()> onExportLanguage;      // Copialenguaje
  std::function<void()> onCurrentPosition;     // ventanaactual
  std::function<void(int left, int top)> onPositionArrows;  // izquierdaf, superiorf
  std::function<void(int index)> onTransparency;           // combotransparente

private:
  QGroupBox* group(QWidget* parent, const char* name, const char* title);

  QLabel* tituloconfig = nullptr;
  QPushButton* salirconfig = nullptr;
  QToolButton* Infor1 = nullptr;
  QTextBrowser* WebBrowser1 = nullptr;
  QGroupBox* configBox = nullptr;
  QWidget* form_ = nullptr;  // the scroll area around configBox
  std::array<QRadioButton*, 4> Radiovista{};
  QButtonGroup* vistas_ = nullptr;
  QComboBox* ComboModo = nullptr;
  QLineEdit* Editwebconsul = nullptr;
  QCheckBox* CheckLista = nullptr;
  QComboBox* Combodecimales = nullptr;
  std::array<QRadioButton*, 2> RadioRegional{};
  QCheckBox* Redondeorequerido2 = nullptr;
  QToolButton* Lenguaje = nullptr;
  QToolButton* Copialenguaje = nullptr;
  QCheckBox* Iniciawin = nullptr;
  QLineEdit* Izquierda = nullptr;
  QLineEdit* Superior = nullptr;
  widgets::UpDown* izquierdaf = nullptr;
  widgets::UpDown* superiorf = nullptr;
  QPushButton* ventanaactual = nullptr;
  QCheckBox* SiempreVisible1 = nullptr;
  QComboBox* combotransparente = nullptr;
};

}  // namespace numira::shell
