/*
 * Builds pages of option widgets from a table of control descriptions and moves their values to
 * and from OptionValues. buildPage spreads the controls over columns, and makeControl creates each
 * one and records those with a value in widgets_ under their names. load and store walk that map,
 * so they reach just the controls built so far, and the names must match those in OptionValues.
 * Grid controls also keep a model in grids_, which their view reads.
 */
#include "reports/ui/OptionControls.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/ui/GridView.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Twips.h"
#include "reports/options/ReportParameterValues.h"

namespace kr::reports::ui {

namespace {

constexpr long kGridRowHeight = 285;
constexpr long kAlignmentNoteWidth = 3400, kVerticalBarLength = 900, kHorizontalBarLength = 1800;

using platform::qs;

// "T1Option1(2)" -> "T1Option1"; "XScroll(3)" -> "3".
std::string_view beforeIndex(std::string_view name) { return name.substr(0, name.find('(')); }
// In "XScroll(3)" the bracket is at 7 and the size is 10, so 10 - 7 - 2 = 1 character is taken
// from position 8. The last character is taken to be the closing bracket; a name without a bracket
// gives an empty string.
std::string indexOf(std::string_view name) {
  const auto open = name.find('(');
  return open == std::string_view::npos ? std::string() : std::string(name.substr(open + 1, name.size() - open - 2));
}

// Check values as the option files keep them: 0 clear, 1 ticked, 2 grayed.
Qt::CheckState checkStateOf(int value) {
  return value == 1 ? Qt::Checked : (value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}
int checkValueOf(Qt::CheckState state) { return state == Qt::Checked ? 1 : (state == Qt::PartiallyChecked ? 2 : 0); }

}  // namespace

OptionControls::OptionControls(ListEntries entries) : entries_(std::move(entries)) {}

// The views are deleted in the body because the models in grids_ are destroyed after it, and a
// view must not outlive its model.
OptionControls::~OptionControls() {
  for (platform::GridView* view : views_) delete view;
}

QWidget* OptionControls::widget(std::string_view name) const {
  const auto it = widgets_.find(name);
  return it == widgets_.end() ? nullptr : it->second;
}

QWidget* OptionControls::frame(std::string_view name) const {
  const auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : it->second;
}

platform::GridModel* OptionControls::grid(std::string_view name) {
  const auto it = grids_.find(name);
  return it == grids_.end() ? nullptr : it->second.get();
}

// Makes a one-column grid with a fixed number of lines. The scroll bars are off, so the fixed
// height has to cover all the lines plus a little for the frame.
platform::GridView* OptionControls::buildGrid(std::string_view name, QWidget* parent, long widthTwips) {
  auto model = std::make_unique<platform::GridModel>(1, kGridLines);
  model->SetDisplayColHeaders(false);
  model->SetDisplayRowHeaders(false);
  model->SetColWidth(1, widthTwips);
  model->SetWidth(widthTwips);
  for (long row = 1; row <= kGridLines; ++row) model->SetRowHeight(row, kGridRowHeight);
  auto* view = new platform::GridView(*model, parent);
  view->setObjectName(qs(name));
  view->setFixedHeight(platform::twipsToPixels(kGridRowHeight * kGridLines + 120));
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Moving the pointer into the map does not move the model itself, so the view's reference to it
  // stays valid.
  grids_[std::string(name)] = std::move(model);
  widgets_[std::string(name)] = view;
  views_.push_back(view);
  return view;
}

// Builds both bars of a group from one Scroll control: "XScroll(3)" gives YScroll(3) and
// XScroll(3) in one box. The name needs a number in brackets, because std::stoi throws on an empty
// string.
QWidget* OptionControls::makeAlignment(const OptionControl& control, QWidget* parent) {
  const std::string group = indexOf(control.name);
  auto* box = new QGroupBox("Alignment", parent);
  auto* layout = new QGridLayout(box);
  const std::string explanation = alignmentExplanation(std::stoi(group));
  int row = 0;
  if (!explanation.empty()) {
    // A wrapped text's height follows its width: the width is fixed so the box reserves it.
    auto* note = new platform::TextLabel(qs(explanation), box);
    note->setWordWrap(true);
    note->setFixedWidth(platform::twipsToPixels(kAlignmentNoteWidth));
    note->setMinimumHeight(note->heightForWidth(note->width()));
    layout->addWidget(note, row++, 0, 1, 2);
  }
  for (const bool vertical : {true, false}) {
    auto* bar = new QScrollBar(vertical ? Qt::Vertical : Qt::Horizontal, box);
    bar->setObjectName(qs((vertical ? "YScroll(" : "XScroll(") + group + ")"));
    bar->setRange(kScrollMinimum, kScrollMaximum);
    if (vertical) {
      bar->setFixedHeight(platform::twipsToPixels(kVerticalBarLength));
    } else {
      bar->setFixedWidth(platform::twipsToPixels(kHorizontalBarLength));
    }
    auto* caption = new platform::TextLabel(qs(alignmentCaption(vertical, 0)), box);
    caption->setObjectName(qs((vertical ? "YAlignment" : "XAlignment") + group));
    // Wide enough for the longest caption, "1.00 inches right".
    int widest = 0;
    // Both ends and the centre are measured, and the minimum width keeps the layout steady while
    // the bar moves.
    for (const int value : {kScrollMinimum, kScrollMaximum, 0})
      widest = std::max(widest, caption->fontMetrics().horizontalAdvance(qs(alignmentCaption(vertical, value))));
    caption->setMinimumWidth(widest + caption->fontMetrics().averageCharWidth());
    // With the caption as context, the connection ends when the caption is destroyed, so the
    // captured pointer is not used after that.
    QObject::connect(bar, &QScrollBar::valueChanged, caption,
                     [caption, vertical](int value) { caption->setText(qs(alignmentCaption(vertical, value))); });
    layout->addWidget(bar, row, 0, vertical ? Qt::AlignHCenter : Qt::Alignment());
    layout->addWidget(caption, row++, 1);
    // The bars are registered here, which is how makeControl knows that the partner's table entry
    // is already served.
    widgets_[bar->objectName().toStdString()] = bar;
  }
  layout->setColumnStretch(1, 1);
  return box;
}

// Returns null just for a scroll bar that was made with its partner. Labels hold no value and are
// not registered; alignment boxes and grids return early because their inner widgets are
// registered where they are made.
QWidget* OptionControls::makeControl(const OptionControl& control, QWidget* parent) {
  const QString name = qs(control.name);
  QWidget* made = nullptr;
  switch (control.kind) {
    case OptionKind::Label: return new platform::TextLabel(qs(control.caption), parent);
    case OptionKind::Check: made = new QCheckBox(qs(control.caption), parent); break;
    case OptionKind::Option: {
      auto* button = new QRadioButton(qs(control.caption), parent);
      // The reference points at the map slot, so the first button of a name creates the group and
      // the rest join it. "T1Option1(1)" and "T1Option1(2)" share "T1Option1", which keeps several
      // sets of options apart even inside one parent.
      QButtonGroup*& group = optionGroups_[std::string(beforeIndex(control.name))];
      if (group == nullptr) group = new QButtonGroup(parent);
      group->addButton(button);
      made = button;
      break;
    }
    case OptionKind::List: {
      auto* list = new QComboBox(parent);
      for (const std::string& entry : entries_(control.name)) list->addItem(qs(entry));
      made = list;
      break;
    }
    case OptionKind::Text: made = new QLineEdit(parent); break;
    case OptionKind::Scroll:
      if (widget(control.name) != nullptr) return nullptr;  // made with its group
      return makeAlignment(control, parent);
    case OptionKind::Grid: {
      auto* box = new QGroupBox(qs(control.caption), parent);
      auto* layout = new QVBoxLayout(box);
      layout->addWidget(buildGrid(control.name, box, 5000));
      return box;
    }
  }
  made->setObjectName(name);
  widgets_[std::string(control.name)] = made;
  return made;
}

// A caption followed by its list box share a row.
bool OptionControls::startsLabelledList(std::span<const OptionControl> controls, std::size_t i) {
  // The bounds test must come before the look at the next control. The frames must match too, as a
  // pair split over two frames could not share a row.
  return controls[i].kind == OptionKind::Label && i + 1 < controls.size() && controls[i + 1].kind == OptionKind::List &&
         controls[i + 1].frame == controls[i].frame;
}

void OptionControls::addControls(std::span<const OptionControl> controls, QWidget* host, QVBoxLayout* layout) {
  for (std::size_t k = 0; k < controls.size(); ++k) {
    if (startsLabelledList(controls, k)) {
      auto* row = new QHBoxLayout;
      QWidget* caption = makeControl(controls[k], host);
      QWidget* list = makeControl(controls[k + 1], host);
      // As the label's buddy, the list gets the focus when the caption's shortcut key is pressed.
      if (auto* label = qobject_cast<QLabel*>(caption)) label->setBuddy(list);
      row->addWidget(caption);
      row->addWidget(list, 1);
      layout->addLayout(row);
      // The list was placed with its caption, so the loop steps over it.
      ++k;
    } else if (QWidget* made = makeControl(controls[k], host)) {
      layout->addWidget(made);
    }
  }
}

QWidget* OptionControls::buildPage(std::span<const OptionControl> controls, int rowsPerColumn, QWidget* parent) {
  auto* page = new QWidget(parent);
  auto* columns = new QHBoxLayout(page);
  QVBoxLayout* column = nullptr;
  int rows = 0;
  // Each control, or each run of controls of one frame, is one block placed whole in a column.
  for (std::size_t i = 0; i < controls.size();) {
    // A block starts as one control, or as a caption with its list, and then grows while the
    // following controls have the same frame name. Controls without a frame never merge further.
    std::size_t end = startsLabelledList(controls, i) ? i + 2 : i + 1;
    while (!controls[i].frame.empty() && end < controls.size() && controls[end].frame == controls[i].frame) ++end;
    int weight = 0;
    // Weights estimate height in rows. A frame with a caption, its list and two check boxes weighs
    // 3: the caption is skipped, the other three count 1 each.
    for (std::size_t k = i; k < end; ++k) {
      if (startsLabelledList(controls, k)) continue;  // one row with its list
      weight += controls[k].kind == OptionKind::Scroll ? 3 : (controls[k].kind == OptionKind::Grid ? 4 : 1);
    }
    // Example with 10 rows per column: at 8 rows, a block of 3 would make 11, so it opens a new
    // column and rows becomes 3. A block heavier than a column is still placed whole.
    if (column == nullptr || (rows > 0 && rows + weight > rowsPerColumn)) {
      column = new QVBoxLayout;
      columns->addLayout(column);
      rows = 0;
    }
    rows += weight;
    if (controls[i].frame.empty()) {
      addControls(controls.subspan(i, end - i), page, column);
    } else {
      auto* box = new QGroupBox(page);
      box->setObjectName(qs(controls[i].frame));
      addControls(controls.subspan(i, end - i), box, new QVBoxLayout(box));
      frames_[std::string(controls[i].frame)] = box;
      column->addWidget(box);
    }
    i = end;
  }
  // The stretch at the bottom of each column pushes its blocks to the top when a neighbouring
  // column is taller.
  for (int i = 0; i < columns->count(); ++i)
    if (auto* layout = qobject_cast<QVBoxLayout*>(columns->itemAt(i)->layout())) layout->addStretch(1);
  return page;
}

// Names that OptionValues does not know are skipped, and their widgets keep what they show.
void OptionControls::load(const OptionValues& values) {
  for (const auto& [name, w] : widgets_) {
    const OptionControl* control = values.control(name);
    if (control == nullptr) continue;
    switch (control->kind) {
      case OptionKind::Check: static_cast<QCheckBox*>(w)->setCheckState(checkStateOf(values.number(name))); break;
      // In an exclusive button group the checked button ignores setChecked(false). It is cleared
      // when the selected button is set, so the order of the map does not matter.
      case OptionKind::Option: static_cast<QRadioButton*>(w)->setChecked(values.selected(name)); break;
      case OptionKind::List: static_cast<QComboBox*>(w)->setCurrentIndex(values.number(name)); break;
      case OptionKind::Scroll: static_cast<QScrollBar*>(w)->setValue(values.number(name)); break;
      case OptionKind::Text: static_cast<QLineEdit*>(w)->setText(qs(values.text(name))); break;
      case OptionKind::Grid:
        // at() finds the model because buildGrid enters a grid in grids_ and widgets_ under the
        // same name.
        for (int row = 1; row <= kGridLines; ++row) grids_.at(name)->SetText(1, row, values.gridLine(name, row));
        break;
      case OptionKind::Label: break;
    }
  }
}

// The mirror of load: each kind must be written with the same encoding that load reads, or a saved
// page would come back changed.
void OptionControls::store(OptionValues& values) const {
  for (const auto& [name, w] : widgets_) {
    const OptionControl* control = values.control(name);
    if (control == nullptr) continue;
    switch (control->kind) {
      case OptionKind::Check: values.setNumber(name, checkValueOf(static_cast<QCheckBox*>(w)->checkState())); break;
      // Both states are passed on, so select is also called for the buttons that are not checked.
      case OptionKind::Option: values.select(name, static_cast<QRadioButton*>(w)->isChecked()); break;
      // A combo box with no current entry reports -1, and that is stored as it is;
      // setCurrentIndex(-1) in load shows no entry again.
      case OptionKind::List: values.setNumber(name, static_cast<QComboBox*>(w)->currentIndex()); break;
      case OptionKind::Scroll: values.setNumber(name, static_cast<QScrollBar*>(w)->value()); break;
      case OptionKind::Text: values.setText(name, static_cast<QLineEdit*>(w)->text().toStdString()); break;
      case OptionKind::Grid:
        for (int row = 1; row <= kGridLines; ++row) values.setGridLine(name, row, grids_.at(name)->Text(1, row));
        break;
      case OptionKind::Label: break;
    }
  }
}

}  // namespace kr::reports::ui
