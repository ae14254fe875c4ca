#pragma once
// The suite's own notice and question box. A notice or question can be told not to show
// again for the rest of the run; the titles are remembered by their first 30 characters,
// without regard to case.
//
// Types: 0 notice without waiting, 1 notice, 2 notice that is always shown, 10 question
// that can be answered Yes for good, 11 question that is always asked, -1 a notice without
// buttons that the caller places and hides. Any other type shows nothing.
#include <memory>
#include <string>
#include <vector>

namespace kr::shared {

class TipBox {
 public:
  TipBox();

  void SetMessageType(int type) { state_->type = type; }
  void SetMessageTitle(const std::string& title) { title_ = title; }
  const std::string& MessageText() const { return text_; }
  // Shows the box; for the modal types returns once the user has answered.
  void SetMessageText(const std::string& text);
  const std::string& ResultReturned() const { return state_->result; }

  // The one box of the running program.
  static TipBox& instance();

 private:
  struct Remembered {
    std::string key;
    bool noticeSilenced = false;
    bool questionSilenced = false;
  };
  struct State {
    std::vector<Remembered> titles;
    int type = 0;
    std::string result;
  };
  static Remembered* find(State& state, const std::string& title);
  static void answered(State& state, const std::string& title, bool question, const std::string& result, bool checked);

  std::string title_ = "Did you know...";
  std::string text_;
  // Shared with the answer handler of a modeless box, which may answer after this call.
  std::shared_ptr<State> state_;
};

}  // namespace kr::shared
