#pragma once
// The controls that the suite's two connection settings dialogs ("Internet Communications
// Setup" of the online services and of the updater) share, laid out the same way; each
// dialog makes its own boxes, binds them and adds what only it has.
#include <QString>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kr::services {

// The captions of connection types 0 (the system's proxy settings), 1 and 2.
inline constexpr const char* kConnectionCaptions[] = {
    "Use DEFAULT proxy settings found in your computer's environment.",
    "Use direct connection to the internet.",
    "Use 'Proxy Server' for connection to the internet",
};

// Fixes a box's width to hold its most characters.
void fitBoxToLength(QLineEdit* box);
// "Communication will timeout after " [timeout] "seconds".
QHBoxLayout* timeoutRow(QWidget* parent, QLineEdit* timeout);
// The band " Advanced options", white bold text on grey.
QLabel* advancedBand(QWidget* parent);
// The proxy addresses and the remote ports, in rows 0 to 3.
QGridLayout* proxyAndPortGrid(QWidget* parent, QLineEdit* ftpProxy, QLineEdit* httpProxy, QLineEdit* httpPort,
                              QLineEdit* ftpPort);
// "Note: Most computers use port 80 for HTTP and port 21 for FTP connections."
QLabel* portNote(QWidget* parent);

// "Set to defaults" on the left and "OK", the default button, on the right.
struct SetupButtons {
  QHBoxLayout* row;
  QPushButton* defaults;
  QPushButton* ok;
};
SetupButtons setupButtons(QWidget* parent);

}  // namespace kr::services
