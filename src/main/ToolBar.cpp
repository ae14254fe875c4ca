/*
 * Builds a row of buttons from a fixed table and reports their clicks through one signal that
 * carries the button's index. The constructor fills the inner frame and the map that button()
 * searches. The widgets belong to their Qt parents, so the map merely refers to them.
 */
#include "main/ToolBar.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QToolButton>

namespace kr::main {

namespace {
struct ButtonSpec {
  int index;
  const char* caption;
  const char* toolTip;
};
// Indexes 5 and 7 are the gaps between the button groups.
constexpr ButtonSpec kButtons[] = {
    {1, "Navigator", " Tournament Navigator"}, {2, "Open", " Open Tournament "},
    {3, "Print", " Print or Export "},         {4, "Reports", " Reports "},
    {6, "Sort", " Sort "},                     {8, "Courses", " Courses "},
    {9, "Views", " Views "},                   {10, "Help", " Help "},
};
}  // namespace

ToolBar::ToolBar(QWidget* parent) : QFrame(parent), iconFrame_(new QFrame(this)) {
  iconFrame_->setObjectName("IconFrame");
  auto* row = new QHBoxLayout(iconFrame_);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(2);
  int previous = 0;
  for (const ButtonSpec& spec : kButtons) {
    // A jump in the index starts a new group: going from 4 to 6 adds 12 pixels. This relies on the
    // table being in ascending order.
    if (spec.index > previous + 1) row->addSpacing(12);
    previous = spec.index;
    auto* button = new QToolButton(iconFrame_);
    button->setObjectName(QStringLiteral("ToolBarButton%1").arg(spec.index));
    button->setText(QString::fromUtf8(spec.caption));
    button->setToolTip(QString::fromUtf8(spec.toolTip));
    button->setAutoRaise(true);
    const int index = spec.index;
    connect(button, &QToolButton::clicked, this, [this, index] { emit ToolBarButtonClick(index); });
    row->addWidget(button);
    buttons_[spec.index] = button;
  }
  row->addStretch(1);
}

// Gives nullptr for an index without a button, such as 5 or 7.
QToolButton* ToolBar::button(int index) const {
  const auto it = buttons_.find(index);
  return it == buttons_.end() ? nullptr : it->second;
}

void ToolBar::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  // The inner frame is in no layout of this widget, so it has to be fitted by hand on each resize.
  iconFrame_->setGeometry(0, 0, event->size().width(), event->size().height());
}

}  // namespace kr::main
