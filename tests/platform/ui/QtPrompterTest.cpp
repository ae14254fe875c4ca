#include "platform/ui/QtPrompter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>

#include <functional>

namespace kr::platform {
namespace {

// Acts on the dialog of that type the prompter is about to show, once it shows.
template <class Dialog>
void whenShown(std::function<void(Dialog&)> act) {
  QTimer::singleShot(0, [act] {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<Dialog*>(window); dialog && dialog->isVisible()) act(*dialog);
  });
}

// The face the font dialog shows when it opens on a font (the dialog is closed unanswered).
QFont faceShownFor(const FontChoice& start) {
  QFont shown;
  whenShown<QFontDialog>([&shown](QFontDialog& dialog) {
    shown = dialog.currentFont();
    dialog.reject();
  });
  QtPrompter prompter;
  EXPECT_FALSE(prompter.chooseFont(start).has_value());
  return shown;
}

// The dialog opens on the plain face of the family, not the first one it lists (an oblique
// face for DejaVu Sans), and on the bold or slanted face when those are asked for.
TEST(QtPrompterTest, FontDialogOpensOnTheAskedFaceOfTheFamily) {
  struct Case {
    const char* family;
    bool bold;
    bool italic;
    const char* face;
  };
  const Case cases[] = {
      {"DejaVu Sans", false, false, "Book"},          {"DejaVu Sans", true, false, "Bold"},
      {"DejaVu Sans", false, true, "Oblique"},        {"Liberation Sans", false, false, "Regular"},
      {"Liberation Sans", true, true, "Bold Italic"},
  };
  for (const Case& c : cases) {
    if (!QFontDatabase::hasFamily(c.family)) continue;
    const QFont shown = faceShownFor(FontChoice{c.family, 8, c.bold, c.italic});
    EXPECT_EQ(shown.family().toStdString(), c.family);
    EXPECT_EQ(shown.styleName().toStdString(), c.face) << c.family << " " << c.bold << c.italic;
  }
}

// A short text ("Kestrun 2012" and a version) still gets a box wide enough for its title.
TEST(QtPrompterTest, MessageBoxIsWideEnoughForItsTitle) {
  int width = 0;
  whenShown<QMessageBox>([&width](QMessageBox& box) {
    width = box.width();
    box.accept();
  });
  QtPrompter prompter;
  prompter.message(MessageRequest{"Kestrun 2012\nVersion 12.0.0", "About Kestrun", MessageButtons::Ok,
                                  MessageIcon::None, std::nullopt});
  const QFontMetrics titleMetrics(QApplication::font("QMdiSubWindowTitleBar"));
  EXPECT_GE(width, titleMetrics.horizontalAdvance("About Kestrun") + 100);
}

// Texts written with Windows line ends break their lines there; a box without a title takes
// the program's name.
TEST(QtPrompterTest, CarriageReturnsBreakLinesAndAnUntitledBoxTakesTheProgramsName) {
  const QString program = QApplication::applicationName();
  QApplication::setApplicationName("Kestrun");
  QString text, title, prompt;
  whenShown<QMessageBox>([&](QMessageBox& box) {
    text = box.text();
    title = box.windowTitle();
    box.accept();
  });
  QtPrompter prompter;
  prompter.message(
      MessageRequest{"Delete?\r\rAll players go.\r\nSure?", "", MessageButtons::Ok, MessageIcon::None, std::nullopt});
  EXPECT_EQ(text, "Delete?\n\nAll players go.\nSure?");
  EXPECT_EQ(title, "Kestrun");
  whenShown<QInputDialog>([&](QInputDialog& box) {
    prompt = box.labelText();
    box.reject();
  });
  prompter.input(InputRequest{.prompt = "Type 'YES'.\r\rAll go.", .title = "DELETE Roster?", .defaultText = "NO"});
  EXPECT_EQ(prompt, "Type 'YES'.\n\nAll go.");
  QApplication::setApplicationName(program);
}

}  // namespace
}  // namespace kr::platform
