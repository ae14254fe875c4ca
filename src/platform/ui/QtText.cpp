/*
 * Copies a line edit's current text; the box must not be null.
 */
#include "platform/ui/QtText.h"

#include <QLineEdit>

namespace kr::platform {

std::string text(const QLineEdit* box) { return box->text().toStdString(); }

}  // namespace kr::platform
