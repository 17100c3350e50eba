#include "sidepanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>

namespace numira::shell {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

QFont monoFont(int points) {
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setStyleHint(QFont::Monospace);
  font.setPointSize(points);
  return font;
}

}  // namespace

SidePanel::SidePanel(calc::Calculator& calc, QWidget* modeKeys, QWidget* parent) : QWidget(parent), calc_(calc) {
  setFixedWidth(kWidth);
  column_ = new QVBoxLayout(this);
  column_->setContentsMargins(0, 0, 0, 0);
  column_->setSpacing(6);

  memobox_ = new QGroupBox(QStringLiteral("Historial"), this);
  memobox_->setObjectName(QStringLiteral("memobox"));
  Memo1 = new QPlainTextEdit(memobox_);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setFont(monoFont(9));
  Memo1->setFrameShape(QFrame::NoFrame);
  auto* memoLayout = new QVBoxLayout(memobox_);
  memoLayout->setContentsMargins(3, 3, 3, 3);
  memoLayout->addWidget(Memo1);

  GroupDecimales = new QGroupBox(this);
  GroupDecimales->setObjectName(QStringLiteral("GroupDecimales"));
  Decimales = new QComboBox(GroupDecimales);
  Decimales->setObjectName(QStringLiteral("Decimales"));
  for (const std::string& item : calc::Calculator::decimalesItems()) Decimales->addItem(qs(item));
  redondeorequerido = new QCheckBox(QStringLiteral("Requeridos"), GroupDecimales);
  redondeorequerido->setObjectName(QStringLiteral("redondeorequerido"));
  auto* decimalesLayout = new QVBoxLayout(GroupDecimales);
  decimalesLayout->setContentsMargins(6, 4, 6, 4);
  decimalesLayout->setSpacing(3);
  decimalesLayout->addWidget(Decimales);
  decimalesLayout->addWidget(redondeorequerido);
  auto rounding = [this] {
    if (onRounding) onRounding(std::max(0, Decimales->currentIndex()), redondeorequerido->isChecked());
  };
  connect(Decimales, &QComboBox::currentIndexChanged, this, rounding);
  connect(redondeorequerido, &QCheckBox::toggled, this, rounding);

  // The history box takes what the keys leave; its own wish is ignored.
  memobox_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
  column_->addWidget(modeKeys);
  column_->addWidget(memobox_, 1);
  column_->addWidget(GroupDecimales);
}

void SidePanel::takeBackHistory() {
  column_->insertWidget(1, memobox_, 1);
  memobox_->show();
}

void SidePanel::render() {
  if (calc_.state().Memo1 != shownMemo_) {
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(calc_.state().Memo1.size()));
    for (const std::string& line : calc_.state().Memo1) lines.append(qs(line));
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    shownMemo_ = calc_.state().Memo1;
    Memo1->verticalScrollBar()->setValue(Memo1->verticalScrollBar()->maximum());
  }
  GroupDecimales->setTitle(qs(calc_.state().groupDecimalesCaption));
  {
    const QSignalBlocker blocker(Decimales);
    Decimales->setCurrentIndex(std::clamp(calc_.state().decimales, 0, Decimales->count() - 1));
  }
  {
    const QSignalBlocker blocker(redondeorequerido);
    redondeorequerido->setChecked(calc_.state().redondeorequerido);
  }
}

}  // namespace numira::shell

namespace numira::shell {

void SidePanel::setCompleteItem(const QString& text) { Decimales->setItemText(0, text); }

}  // namespace numira::shell
