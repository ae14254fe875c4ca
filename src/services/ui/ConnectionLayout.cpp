/*
 * Builds the rows, labels and buttons common to two settings dialogs. The edit boxes come from the
 * caller and are only placed here, while labels and buttons are created with the given parent. The
 * returned layouts belong to no one yet, so the caller has to add them to a layout of its own.
 */
#include "services/ui/ConnectionLayout.h"

#include "platform/ui/TextLabel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kr::services {

void fitBoxToLength(QLineEdit* box) {
  // Measures one "0" more than the maximum length and adds 12 pixels for frame and margins. The
  // maximum length must be set before the call, since Qt's default of 32767 would give an enormous
  // width.
  box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(box->maxLength() + 1, '0')) + 12);
}

QHBoxLayout* timeoutRow(QWidget* parent, QLineEdit* timeout) {
  auto* row = new QHBoxLayout;
  row->addWidget(new platform::TextLabel("Communication will timeout after ", parent));
  row->addWidget(timeout);
  row->addWidget(new platform::TextLabel("seconds", parent));
  // The stretch takes up the spare width, so the three items stay together on the left.
  row->addStretch();
  return row;
}

QLabel* advancedBand(QWidget* parent) {
  auto* band = new platform::TextLabel(" Advanced options", parent);
  band->setObjectName("AdvancedLabel");
  band->setStyleSheet("QLabel { background: grey; color: white; font-weight: bold; }");
  return band;
}

QGridLayout* proxyAndPortGrid(QWidget* parent, QLineEdit* ftpProxy, QLineEdit* httpProxy, QLineEdit* httpPort,
                              QLineEdit* ftpPort) {
  auto* grid = new QGridLayout;
  grid->addWidget(new platform::TextLabel("FTP Proxy address", parent), 0, 0);
  // Spans columns 1 to 3, so the address boxes can be wide while the port rows below use column 1
  // for a caption and column 2 for a narrow box.
  grid->addWidget(ftpProxy, 0, 1, 1, 3);
  grid->addWidget(new platform::TextLabel("HTTP Proxy address", parent), 1, 0);
  grid->addWidget(httpProxy, 1, 1, 1, 3);
  grid->addWidget(new platform::TextLabel("Remote ports:", parent), 2, 0);
  grid->addWidget(new platform::TextLabel("HTTP (default 80)", parent), 2, 1);
  grid->addWidget(httpPort, 2, 2);
  grid->addWidget(new platform::TextLabel("FTP (default 21)", parent), 3, 1);
  grid->addWidget(ftpPort, 3, 2);
  return grid;
}

QLabel* portNote(QWidget* parent) {
  auto* note =
      new platform::TextLabel("Note: Most computers use port 80 for HTTP and port 21 for FTP connections.", parent);
  // Without wrapping, the long sentence would force the dialog to at least its full width.
  note->setWordWrap(true);
  return note;
}

SetupButtons setupButtons(QWidget* parent) {
  SetupButtons buttons{new QHBoxLayout, new QPushButton("Set to defaults", parent), new QPushButton("OK", parent)};
  buttons.defaults->setObjectName("SetDefaultsButton");
  // In a dialog, a focused auto-default button takes over the Enter key; switching that off keeps
  // Enter from resetting the settings by accident.
  buttons.defaults->setAutoDefault(false);
  buttons.ok->setObjectName("OKButton");
  buttons.ok->setDefault(true);
  buttons.row->addWidget(buttons.defaults);
  buttons.row->addStretch();
  buttons.row->addWidget(buttons.ok);
  return buttons;
}

}  // namespace kr::services
