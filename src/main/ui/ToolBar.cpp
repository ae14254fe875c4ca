/*
 * Builds a row of picture buttons from one table. The constructor turns each kButtons entry into a
 * tool button whose click is passed on as ToolBarButtonClick with the entry's index. That index
 * also forms the object name and the key that button() looks up. No layout manages the inner
 * frame, so resizeEvent stretches it over the whole bar.
 */
#include "main/ui/ToolBar.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QStyle>
#include <QToolButton>

namespace kr::main {

namespace {
struct ButtonSpec {
  int index;
  const char* caption;
  const char* toolTip;
  const char* themeIcon;
  // Used when the icon theme has no picture under themeIcon.
  QStyle::StandardPixmap fallbackIcon;
};
// Indexes 5 and 7 are the gaps between the button groups.
const ButtonSpec kButtons[] = {
    {1, "Navigator", " Tournament Navigator", "go-home", QStyle::SP_DirHomeIcon},
    {2, "Open", " Open Tournament ", "document-open", QStyle::SP_DialogOpenButton},
    {3, "Print", " Print or Export ", "document-print", QStyle::SP_FileDialogDetailedView},
    {4, "Reports", " Reports ", "x-office-document", QStyle::SP_FileDialogContentsView},
    {6, "Sort", " Sort ", "view-sort-ascending", QStyle::SP_ArrowDown},
    {8, "Courses", " Courses ", "go-next", QStyle::SP_DirIcon},
    {9, "Views", " Views ", "view-list-details", QStyle::SP_FileDialogListView},
    {10, "Help", " Help ", "help-faq", QStyle::SP_MessageBoxQuestion},
};

// The picture of a button that cannot be pressed: the picture faded to a third. The usual
// greying leaves grey pictures as they are, so those buttons looked live.
QIcon withFadedDisabledPicture(const QIcon& icon, const QSize& size) {
  QIcon result = icon;
  const QPixmap picture = icon.pixmap(size);
  QPixmap faded(picture.size());
  // The size above is in device pixels: at ratio 2 a 24-unit picture is 48 pixels wide. Without
  // the same ratio here it would be drawn at half size in the corner.
  faded.setDevicePixelRatio(picture.devicePixelRatio());
  // A new pixmap starts with undefined contents, so it is cleared before the translucent drawing.
  faded.fill(Qt::transparent);
  QPainter painter(&faded);
  painter.setOpacity(0.3);
  painter.drawPixmap(0, 0, picture);
  // Painting must end before the pixmap is handed to the icon.
  painter.end();
  result.addPixmap(faded, QIcon::Disabled);
  return result;
}
}  // namespace

ToolBar::ToolBar(QWidget* parent) : QFrame(parent), iconFrame_(new QFrame(this)) {
  iconFrame_->setObjectName("IconFrame");
  auto* row = new QHBoxLayout(iconFrame_);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(2);
  int previous = 0;
  for (const ButtonSpec& spec : kButtons) {
    // A skipped index makes a gap: 6 after 4 gives 6 > 5, while 9 after 8 adds none. The table
    // must therefore stay in ascending order.
    if (spec.index > previous + 1) row->addSpacing(12);
    previous = spec.index;
    auto* button = new QToolButton(iconFrame_);
    button->setObjectName(QStringLiteral("ToolBarButton%1").arg(spec.index));
    // Picture buttons: they fit left of the tournament line, which begins 4100 twips in.
    button->setText(QString::fromUtf8(spec.caption));
    button->setIcon(withFadedDisabledPicture(QIcon::fromTheme(spec.themeIcon, style()->standardIcon(spec.fallbackIcon)),
                                             button->iconSize()));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setToolTip(QString::fromUtf8(spec.toolTip));
    button->setAutoRaise(true);
    const int index = spec.index;
    connect(button, &QToolButton::clicked, this, [this, index] { emit ToolBarButtonClick(index); });
    row->addWidget(button);
    buttons_[spec.index] = button;
  }
  row->addStretch(1);
}

QToolButton* ToolBar::button(int index) const {
  const auto it = buttons_.find(index);
  // Gap indexes such as 5 and 7 give null, so callers must check.
  return it == buttons_.end() ? nullptr : it->second;
}

void ToolBar::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  iconFrame_->setGeometry(0, 0, event->size().width(), event->size().height());
}

}  // namespace kr::main
