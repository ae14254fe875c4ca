/*
 * Moves values between the controls of a form and an XML document, in both directions. A control's
 * object name spells out the element path, with underscores between the levels, and marker words
 * in it stand for a node identifier, an attribute or a value that is only shown. Without a
 * document the global settings are used; with one, the values go there. The last test covers
 * ApplyFonts, which takes its font names from the same global settings.
 */
#include "shared/ui/FormBinding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/grid/GridModel.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/GridView.h"
#include "shared/GlobalXMLFileRoutines.h"
#include "shared/Settings.h"
#include "support/TempFolder.h"
#include "shared/ui/ApplyFonts.h"
#include "shared/ui/CurrBox.h"
#include "shared/ui/DateBox4DigitYear.h"
#include "shared/ui/RatingBox.h"
#include "shared/ui/SlopeBox.h"

namespace kr::shared {
namespace {

using kr::testing::TempFolder;

template <typename Control>
Control* add(QWidget* parent, const char* name) {
  // The parent owns the control and deletes it. The name must be set before loading or saving,
  // because it is what binds the control to an element.
  auto* control = new Control(parent);
  control->setObjectName(name);
  return control;
}

class FormBinding : public ::testing::Test {
 protected:
  TempFolder folder;
  platform::ScriptedPrompter prompts;
  platform::ScriptedPrompter::Scope scope{prompts};

  void SetUp() override {
    platform::setProgramFolder(folder.path());
    // The settings file has to be in place before OpenConfigFiles reads it below.
    folder.write("GlobalMachineConfig.xml",
                 "<?xml version=\"1.0\"?><globalmachineconfig><backup><files>/srv/backup</files>"
                 "<compress>y</compress><mode>weekly</mode><keep>b</keep></backup>"
                 "<other>kept</other></globalmachineconfig>");
    OpenConfigFiles("", folder.path());
  }
  // Closes the documents while the temporary folder still exists, since fixture members are
  // destroyed only after TearDown.
  void TearDown() override { CloseConfigFiles(); }
};

TEST_F(FormBinding, ControlsNamedAfterElementsLoadAndSaveThem) {
  QWidget form;
  auto* files = add<QLineEdit>(&form, "globalmachineconfig_backup_files");
  auto* frame = add<QGroupBox>(&form, "Frame1");
  // This control sits inside the frame and not directly on the form, so the search for bound
  // controls has to go down through the levels.
  auto* compress = add<QCheckBox>(frame, "globalmachineconfig_backup_compress");
  auto* keep = add<QCheckBox>(frame, "globalmachineconfig_backup_keep");
  // Both radio buttons carry the same name and so share one element. The Tag property holds the
  // value each one stands for: loading weekly turns on the second.
  auto* daily = add<QRadioButton>(frame, "globalmachineconfig_backup_mode");
  auto* weekly = add<QRadioButton>(frame, "globalmachineconfig_backup_mode");
  daily->setProperty("Tag", "daily");
  weekly->setProperty("Tag", "weekly");
  auto* unbound = add<QLineEdit>(&form, "Text1");
  unbound->setText("not saved");
  // The marker READONLY is dropped from the path, so the label shows the element named other, and
  // saving passes it by.
  auto* shown = add<QLabel>(&form, "globalmachineconfig_READONLYother");

  LoadFormFromXML(&form, nullptr);
  EXPECT_EQ(files->text(), "/srv/backup");
  // The three check box states are stored as letters: y for checked, n for unchecked and b for
  // partially checked.
  EXPECT_EQ(compress->checkState(), Qt::Checked);
  EXPECT_EQ(keep->checkState(), Qt::PartiallyChecked);
  EXPECT_FALSE(daily->isChecked());
  EXPECT_TRUE(weekly->isChecked());
  EXPECT_EQ(shown->text(), "kept");

  files->setText("  /srv/new  ");
  compress->setCheckState(Qt::Unchecked);
  // Radio buttons under one parent exclude each other, so this turns weekly off and leaves one
  // button to supply the value.
  daily->setChecked(true);
  shown->setText("must not be written");
  SaveFormToXML(&form, nullptr);

  // Reading through a separate object shows that the values reached the file and not just the
  // document in memory.
  XMLClass reader;
  ASSERT_TRUE(reader.OpenFile(folder / "GlobalMachineConfig.xml"));
  EXPECT_EQ(reader.data("*/backup", "files"), "/srv/new");
  EXPECT_EQ(reader.data("*/backup", "compress"), "n");
  EXPECT_EQ(reader.data("*/backup", "keep"), "b");
  EXPECT_EQ(reader.data("*/backup", "mode"), "daily");
  EXPECT_EQ(reader.data("*", "other"), "kept");
  // Text1 names no element path, so its content is not stored.
  EXPECT_EQ(reader.NumberOfNodes("*", "Text1"), 0);
  reader.SaveFileCANCELAutoSave();
}

TEST_F(FormBinding, AGivenDocumentTakesNodeIdentifiersAttributesListsAndInputBoxes) {
  XMLClass document;
  document.NewFile(folder / "KRDataConfig.xml", "<medataconfig/>");

  QWidget form;
  // NODEID is replaced by the identifier passed to the load or save call. With view3 this name
  // leads to medataconfig/views/view3/name.
  auto* name = add<QLineEdit>(&form, "medataconfig_views_NODEID_name");
  // ATTRIBUTE turns the last part into an attribute, so this one is stored as @code of the view3
  // element.
  auto* code = add<QLineEdit>(&form, "medataconfig_views_NODEID_ATTRIBUTEcode");
  auto* list = add<QComboBox>(&form, "medataconfig_views_NODEID_sort");
  // The repeated Name shows below which item is selected when the stored text matches more than
  // one.
  list->addItems({"Name", "Flight", "Name"});
  auto* editable = add<QComboBox>(&form, "medataconfig_views_NODEID_title");
  editable->setEditable(true);
  auto* notes = add<QPlainTextEdit>(&form, "medataconfig_views_NODEID_notes");
  auto* rating = add<RatingBox>(&form, "medataconfig_views_NODEID_rating");
  auto* slope = add<SlopeBox>(&form, "medataconfig_views_NODEID_slope");
  auto* fee = add<CurrBox>(&form, "medataconfig_views_NODEID_fee");
  auto* played = add<DateBox4DigitYear>(&form, "medataconfig_views_NODEID_played");

  name->setText("Results");
  code->setText("R1");
  list->setCurrentIndex(1);
  editable->setEditText("Spring Open");
  notes->setPlainText("line one\nline two");
  rating->SetRatingValue(71.5f);
  slope->SetSlopeValue(128);
  fee->SetCurrValue(platform::Currency::fromDouble(12.5));
  played->SetDateValue(platform::DateSerial(2026, 5, 17));
  SaveFormToXML(&form, &document, "view3");

  EXPECT_EQ(document.data("medataconfig/views/view3", "name"), "Results");
  EXPECT_EQ(document.data("medataconfig/views/view3", "@code"), "R1");
  // A list is saved by the text of its selected item, not by its index.
  EXPECT_EQ(document.data("medataconfig/views/view3", "sort"), "Flight");
  EXPECT_EQ(document.data("medataconfig/views/view3", "title"), "Spring Open");
  EXPECT_EQ(document.data("medataconfig/views/view3", "rating"), "71.5");
  EXPECT_EQ(document.data("medataconfig/views/view3", "slope"), "128");
  EXPECT_EQ(document.dataNumber("medataconfig/views/view3", "fee"), 12.5);
  // Only the leading year, month and day are compared; the stored text may go on with a time.
  EXPECT_EQ(document.data("medataconfig/views/view3", "played").substr(0, 8), "20260517");
  EXPECT_TRUE(std::filesystem::exists(folder / "KRDataConfig.xml"));  // saved at the end

  // The stored sort value and most controls are changed first, so that the checks after loading
  // see values that came from the document.
  document.Setdata("medataconfig/views/view3", "sort", 0, "Name");
  name->clear();
  code->clear();
  list->setCurrentIndex(1);
  notes->clear();
  rating->SetRatingValue(0);
  slope->SetSlopeValue(55);
  played->SetDateValue(platform::DateSerial(2020, 1, 1));
  LoadFormFromXML(&form, &document, "view3");
  EXPECT_EQ(name->text(), "Results");
  EXPECT_EQ(code->text(), "R1");
  EXPECT_EQ(list->currentIndex(), 2);  // the last item of that text
  EXPECT_EQ(notes->toPlainText(), "line one\nline two");
  EXPECT_FLOAT_EQ(rating->RatingValue(), 71.5f);
  EXPECT_EQ(slope->SlopeValue(), 128);
  EXPECT_EQ(fee->CurrValue(), platform::Currency::fromDouble(12.5));
  EXPECT_NEAR(played->DateValue(), platform::DateSerial(2026, 5, 17), 1e-6);

  list->setCurrentIndex(1);
  document.Setdata("medataconfig/views/view3", "sort", 0, "Unknown");
  LoadFormFromXML(&form, &document, "view3");
  EXPECT_EQ(list->currentIndex(), 1);  // no item of that text: the selection stays
}

TEST_F(FormBinding, WithoutADocumentOnlyGlobalSettingsAreBound) {
  QWidget form;
  // The name starts with medataconfig and not globalmachineconfig, so neither call touches it when
  // no document is given.
  auto* other = add<QLineEdit>(&form, "medataconfig_views_name");
  other->setText("stays");
  LoadFormFromXML(&form, nullptr);
  SaveFormToXML(&form, nullptr);
  EXPECT_EQ(other->text(), "stays");
  EXPECT_EQ(globalMachineConfig().NumberOfNodes("*", "views"), 0);
}

TEST_F(FormBinding, ApplyFontsGivesListsTheSheetFontAndOtherControlsTheLabelFont) {
  writeSetting(settings::fontsheet, "DejaVu Serif");
  writeSetting(settings::fontlabel, "DejaVu Sans Mono");
  QWidget form;
  auto* list = new QListWidget(&form);
  auto* combo = new QComboBox(&form);
  auto* label = new QLabel(&form);
  auto* edit = new QLineEdit(&form);
  platform::GridModel cells(2, 2);
  // Gives one cell a style of its own, to show that applying the font name leaves its bold setting
  // alone.
  cells.applyStyle(platform::GridRange::cell(1, 1), [](platform::CellStyle& s) { s.font.bold = true; });
  auto* grid = new platform::GridView(cells, &form);
  QFont big = label->font();
  // Size and weight are set before ApplyFonts because it must replace the family only; both are
  // checked again afterwards.
  big.setPointSize(15);
  big.setBold(true);
  label->setFont(big);

  ApplyFonts(&form);
  EXPECT_EQ(list->font().family(), "DejaVu Serif");
  EXPECT_EQ(combo->font().family(), "DejaVu Serif");
  // A grid's cells take the view font by name, keep their own style, and so do cells it gains later.
  EXPECT_EQ(grid->font().family(), "DejaVu Serif");
  EXPECT_EQ(cells.style(1, 1).font.name, "DejaVu Serif");
  EXPECT_TRUE(cells.style(1, 1).font.bold);
  // Adds a third column and clears the whole grid. The new cell and the cleared one must both come
  // back with the view font.
  cells.SetMaxCols(3);
  cells.ClearRange(platform::GridRange::all(), false);
  EXPECT_EQ(cells.style(3, 2).font.name, "DejaVu Serif");
  EXPECT_EQ(cells.style(1, 1).font.name, "DejaVu Serif");
  EXPECT_EQ(label->font().family(), "DejaVu Sans Mono");
  EXPECT_EQ(edit->font().family(), "DejaVu Sans Mono");
  EXPECT_EQ(label->font().pointSize(), 15);
  EXPECT_TRUE(label->font().bold());

  writeSetting(settings::fontlabel, "");
  // With no fontlabel element left, the label falls back to MS Sans Serif, which is drawn with
  // Liberation Sans.
  globalMachineConfig().dataDeleteNode("*", "fontlabel");
  ApplyFonts(&form);
  EXPECT_EQ(label->font().family(), "MS Sans Serif");
  EXPECT_EQ(QFontInfo(label->font()).family(), "Liberation Sans");
  // A null form is accepted and does nothing; the test passes by getting past this call.
  ApplyFonts(nullptr);
}

}  // namespace
}  // namespace kr::shared
