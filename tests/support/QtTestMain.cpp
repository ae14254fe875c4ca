// GoogleTest entry point for tests that create widgets: one QApplication, off-screen.
// Every window a test shows is also checked for labels that would read outside text (a
// player's name, an address, a file name) as rich text.
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QPrintDialog>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

class PlainLabelCheck : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    const auto* label = qobject_cast<const QLabel*>(watched);
    if (!label || label->textFormat() == Qt::PlainText || label->text().isEmpty()) return false;
    const QWidget* window = label->window();
    // Qt's own dialogs show only Qt's captions; a tool tip shows the program's own tips.
    if (qobject_cast<const QFileDialog*>(window) || qobject_cast<const QColorDialog*>(window) ||
        qobject_cast<const QFontDialog*>(window) || qobject_cast<const QPrintDialog*>(window) ||
        window->windowType() == Qt::ToolTip) {
      return false;
    }
    ADD_FAILURE() << "The label \"" << label->text().toStdString() << "\" (" << label->objectName().toStdString()
                  << ") of " << window->metaObject()->className() << " \"" << window->objectName().toStdString()
                  << "\" would show outside text as rich text.";
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  PlainLabelCheck plainLabels;
  app.installEventFilter(&plainLabels);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
