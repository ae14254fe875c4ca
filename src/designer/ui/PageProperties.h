#pragma once
// The page information dialog: the open page record's name, comments and menu text.
// DirtyFlag tells the caller whether anything was changed and written.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kr::designer {
class WebSiteXML;
}

namespace kr::designer::ui {

class PageProperties : public QDialog {
  Q_OBJECT

 public:
  PageProperties(WebSiteXML& mWebsiteObj, bool cancelHidden, QWidget* parent = nullptr);

  bool DirtyFlag() const { return dirty_; }
  QLineEdit* nameBox() const { return name_; }
  QLineEdit* commentsBox() const { return comments_; }
  QLineEdit* menuTextBox() const { return menuText_; }
  void accept() override;
  void reject() override {
    dirty_ = false;
    QDialog::reject();
  }

 private:
  WebSiteXML& site_;
  bool dirty_ = false;
  QLineEdit* name_;
  QLineEdit* comments_;
  QLineEdit* menuText_;
};

}  // namespace kr::designer::ui
