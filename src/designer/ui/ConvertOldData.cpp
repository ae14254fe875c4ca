/*
 * Runs a long conversion on the interface thread while its progress window stays alive. Showing
 * the dialog arms a timer, the timer calls convert, and convert hands two progress callbacks to
 * convertOldSite, stores the result in converted_ and accepts the dialog.
 */
#include "designer/ui/ConvertOldData.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include "designer/convert/OldSiteConversion.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Twips.h"

namespace kr::designer::ui {

ConvertOldData::ConvertOldData(const std::filesystem::path& dataFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), dataFolder_(dataFolder) {
  setObjectName("ConvertOldData");
  setWindowTitle("Converting Old Data");
  setMinimumWidth(platform::twipsToPixels(5000));
  auto* layout = new QVBoxLayout(this);
  label_ = new platform::TextLabel("Converting the website's old files...", this);
  progress_ = new QProgressBar(this);
  layout->addWidget(label_);
  layout->addWidget(progress_);
}

void ConvertOldData::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The delay lets showEvent return to the event loop, so the window can appear before convert
  // occupies the thread.
  QTimer::singleShot(1, this, &ConvertOldData::convert);
}

void ConvertOldData::convert() {
  const auto show = [this](const char* stage) {
    return [this, stage](long done, long total) {
      label_->setText(stage);
      // A total of 0 becomes 1, because Qt draws a range of 0 to 0 as an endless busy bar.
      progress_->setRange(0, static_cast<int>(std::max(total, 1L)));
      progress_->setValue(static_cast<int>(done));
      QApplication::processEvents();
    };
  };
  converted_ =
      convertOldSite(dataFolder_, {show("Converting the old page headers..."), show("Converting the old menu...")});
  accept();
}

}  // namespace kr::designer::ui
