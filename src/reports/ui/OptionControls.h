#pragma once
// The controls of an options window made from a table of OptionControl entries and bound to
// an OptionValues by their names: check boxes, option buttons (one exclusive group per name
// before "("), list boxes, text boxes, alignment scroll bars with their captions, and
// three-line grids.
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/grid/GridModel.h"
#include "reports/options/OptionValues.h"

class QButtonGroup;
class QLabel;
class QVBoxLayout;

namespace kr::platform {
class GridView;
}

namespace kr::reports::ui {

class OptionControls {
 public:
  // The entries of a list control (empty: filled by the caller).
  using ListEntries = std::function<std::vector<std::string>(std::string_view list)>;

  explicit OptionControls(ListEntries entries);
  ~OptionControls();

  // Makes the controls of the table entries in order into a page; columns of at most
  // rowsPerColumn rows, entries of one frame kept in one box.
  QWidget* buildPage(std::span<const OptionControl> controls, int rowsPerColumn, QWidget* parent);
  // A three-line grid (for grids outside the panels).
  platform::GridView* buildGrid(std::string_view name, QWidget* parent, long widthTwips);

  QWidget* widget(std::string_view name) const;
  template <class T>
  T* get(std::string_view name) const {
    return qobject_cast<T*>(widget(name));
  }
  platform::GridModel* grid(std::string_view name);
  QWidget* frame(std::string_view name) const;

  void load(const OptionValues& values);
  void store(OptionValues& values) const;

 private:
  QWidget* makeControl(const OptionControl& control, QWidget* parent);
  QWidget* makeAlignment(const OptionControl& control, QWidget* parent);
  static bool startsLabelledList(std::span<const OptionControl> controls, std::size_t i);
  void addControls(std::span<const OptionControl> controls, QWidget* host, QVBoxLayout* layout);

  ListEntries entries_;
  std::map<std::string, QWidget*, std::less<>> widgets_;
  std::map<std::string, QWidget*, std::less<>> frames_;
  std::map<std::string, std::unique_ptr<platform::GridModel>, std::less<>> grids_;
  std::map<std::string, QButtonGroup*, std::less<>> optionGroups_;
  std::vector<platform::GridView*> views_;
};

}  // namespace kr::reports::ui
