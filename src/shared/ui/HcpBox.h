#pragma once
// A handicap, shown by HcpStyle as "0;+0", "#0.0;+0.0" or "#0.00;+0.00". The box has its own
// disabled state: it stays in the window with the button-face background and takes no keys.
#include "shared/ui/HandicapEntryBox.h"

namespace kr::shared {

class HcpBox : public HandicapEntryBox {
  Q_OBJECT

 public:
  explicit HcpBox(QWidget* parent = nullptr);

  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }
  std::string HcpText() { return handicapText(); }
  void SetHcpText(const std::string& text) { setHandicapText(text); }
  platform::Single HcpValue() { return handicapValue(); }
  void SetHcpValue(platform::Single value) { setHandicapValue(value); }
  int HcpStyle() const { return style_; }
  void SetHcpStyle(int style);

 private:
  bool enabled_ = true;
  int style_ = 0;
};

}  // namespace kr::shared
