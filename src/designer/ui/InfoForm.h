#pragma once
// The notice shown once the designer is up: the online site builder is the preferred tool
// now, how a view or report reaches the designer, and where to read more.
#include <QDialog>

namespace kr::designer::ui {

class InfoForm : public QDialog {
  Q_OBJECT

 public:
  explicit InfoForm(QWidget* parent = nullptr);
};

}  // namespace kr::designer::ui
