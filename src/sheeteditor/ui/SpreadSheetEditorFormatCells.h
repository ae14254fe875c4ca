#pragma once
// "Format Cells": alignment and wrapping, font, and text and fill colours of the selected
// cells of a grid, with a preview cell. Loaded once and shown again for each use; values
// that differ between the selected cells show undecided and are left alone by OK. The
// rules live in sheeteditor/SheetFormatCells.
#include <QDialog>
#include <array>

#include "sheeteditor/SheetFormatCells.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace kr::platform {
class GridModel;
}

namespace kr::sheeteditor::ui {

class ColourPalette;
class FontNameModel;

class SpreadSheetEditorFormatCells : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kAlignmentTab = 0, kFontTab = 1, kColourTab = 2;

  explicit SpreadSheetEditorFormatCells(QWidget* parent = nullptr);

  // 1 after OK, 0 after Cancel.
  int Action() const { return action_; }
  void InitilizeForm(platform::GridModel& grid);
  void setTab(int tab);
  // The values as the controls show them.
  FormatCellsValues values() const;

  void okClicked();
  void paletteClicked(int which, std::optional<std::uint32_t> colour);
  void revertClicked(int which);
  void sizeBoxLeft();

  QListView* fontList() const { return FontGrid; }
  FontNameModel* fontModel() const { return fonts_; }
  QLineEdit* fontNameBox() const { return FontTypeText; }
  QLineEdit* sizeBox() const { return FontSizeText; }
  QComboBox* horizontalBox() const { return Horizontal; }
  QCheckBox* wrapBox() const { return WrapText; }
  ColourPalette* palette(int which) const { return PalletColor[which]; }
  QLabel* newColour(int which) const { return ColorNew[which]; }
  QLabel* preview() const { return Preview; }

 protected:
  void reject() override;

 private:
  QWidget* buildAlignmentTab();
  QWidget* buildFontTab();
  QWidget* buildColourTab();
  void showValues();
  void showColour(int which);
  void updatePreview();

  platform::GridModel* grid_ = nullptr;
  FormatCellsValues values_;  // the colours; the other values live in the controls
  int action_ = 0;
  QTabWidget* tabs_ = nullptr;
  QComboBox* Horizontal = nullptr;
  QComboBox* Vertical = nullptr;
  QCheckBox* WrapText = nullptr;
  FontNameModel* fonts_ = nullptr;
  QListView* FontGrid = nullptr;
  QLineEdit* FontTypeText = nullptr;
  QListWidget* FontStyleList = nullptr;
  QLineEdit* FontStyleText = nullptr;
  QLineEdit* FontSizeText = nullptr;
  QListWidget* FontSizeList = nullptr;
  QCheckBox* Underline = nullptr;
  std::array<ColourPalette*, 2> PalletColor{};
  std::array<QLabel*, 2> ColorOriginal{};
  std::array<QPushButton*, 2> ColorRevert{};
  std::array<QLabel*, 2> ColorNew{};
  QLabel* Preview = nullptr;
  bool showing_ = false;
};

}  // namespace kr::sheeteditor::ui
