#pragma once

#include <QList>
#include <QPalette>
#include <QPointer>
#include <QWidget>

class QImage;

namespace numira::modframe {

// Printing as the frame needs it: the printer dialog, then one picture on
// one page. Tests replace it by a fake that records the picture.
class PrintService {
public:
  virtual ~PrintService() = default;
  // Shows the printer dialog; when the user confirms it, prints the picture
  // scaled to the page. False when the dialog was cancelled.
  virtual bool printImage(QWidget* parent, const QImage& image) = 0;
};

class QtPrintService : public PrintService {
public:
  bool printImage(QWidget* parent, const QImage& image) override;
};

// The print view: paints some controls white and hides others while it
// lives, and gives every one of them back exactly what it had (its own
// palette or the inherited one, its fill, its visibility) when it ends.
class PrintViewState {
public:
  PrintViewState(const QList<QWidget*>& whiten, const QList<QWidget*>& hide);
  ~PrintViewState();
  PrintViewState(const PrintViewState&) = delete;
  PrintViewState& operator=(const PrintViewState&) = delete;

  void restore();

private:
  struct Painted {
    QPointer<QWidget> widget;
    QPalette palette;
    bool ownPalette;
    bool autoFill;
  };
  QList<Painted> painted_;
  QList<QPointer<QWidget>> hidden_;
  bool restored_ = false;
};

}  // namespace numira::modframe
