/*
 * Shows the site's name, customer number and folder of built pages, and lets the user ask for
 * publishing. The dialog publishes nothing itself: it records the request, and the caller reads it
 * after exec() returns.
 */
#include "designer/ui/WebInfo.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "designer/store/SiteFolders.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::designer::ui {

WebInfo::WebInfo(const DesignerCommandLine& command, const std::string& websiteName,
                 const std::filesystem::path& dataPath, QWidget* parent)
    : QDialog(parent) {
  setObjectName("WebInfo");
  setWindowTitle("Info about your website");
  setMinimumWidth(platform::twipsToPixels(6000));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  form->addRow("Website name:", new QLabel(platform::qs(websiteName), this));
  form->addRow("Customer number:", new QLabel(platform::qs(customerNumberText(command.CustomerIDNum)), this));
  auto* folder = new QLabel(platform::qs(siteFolders(dataPath).website.string()), this);
  // Lets the user select the path with the mouse and copy it.
  folder->setTextInteractionFlags(Qt::TextSelectableByMouse);
  form->addRow("Built pages:", folder);
  layout->addLayout(form);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* publish = buttons->addButton("&Publish Website to internet", QDialogButtonBox::AcceptRole);
  buttons->addButton(QDialogButtonBox::Close);
  connect(publish, &QPushButton::clicked, this, [this] {
    // Set before accept(), because the caller checks the flag as soon as exec() returns. Close
    // goes through reject() and leaves it false.
    publish_ = true;
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  shared::ApplyFonts(this);
}

// Clears an earlier request each time the dialog appears, so reusing the object cannot report an
// old click.
void WebInfo::showEvent(QShowEvent* event) {
  publish_ = false;
  QDialog::showEvent(event);
}

}  // namespace kr::designer::ui
