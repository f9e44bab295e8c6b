// What a key does in the search box.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vo {

struct SearchBoxKey {
  uint32_t code = 0;  // a virtual-key code
  bool isDown = false;
  bool auxFlag = false;
};

enum class DropDownState { kNone, kHidden, kVisible };

struct SearchBoxSituation {
  size_t textLength = 0;
  DropDownState dropDown = DropDownState::kNone;
  bool enterArmed = true;
  bool isChrome = false;
};

enum class KeyAction {
  kNothing,
  kCloseDropDown,
  kDismissDropDown,  // and forget its selection
  kLeaveBox,
  kKeepTextOverReload,
  kSearch,
  kSuggest,
  kSelectNext,
  kSelectPrevious,
};

struct KeyDecision {
  KeyAction action = KeyAction::kNothing;
  bool handled = false;  // the browser is not to act on the key

  bool operator==(const KeyDecision&) const = default;
};

[[nodiscard]] KeyDecision DecideSearchBoxKey(const SearchBoxKey& key,
                                             const SearchBoxSituation& box) noexcept;

}  // namespace vo
