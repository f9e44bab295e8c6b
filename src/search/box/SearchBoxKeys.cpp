#include "search/box/SearchBoxKeys.h"

#include <windows.h>

#include <cwctype>

namespace vo {
namespace {

using enum KeyAction;

constexpr size_t kShortestQuery = 3;

// The text is still as it was before the key.
KeyDecision DecideKeyDown(uint32_t code, const SearchBoxSituation& box) {
  const KeyAction afterErasing = box.textLength <= kShortestQuery ? kCloseDropDown : kNothing;
  switch (code) {
    // With nothing to erase, the browser would go back a page.
    case VK_BACK: return {afterErasing, box.textLength == 0};
    case VK_DELETE: return {afterErasing};
    case VK_TAB: return {kLeaveBox};
    case VK_PRIOR:
    case VK_NEXT:
    case VK_UP:
    case VK_DOWN: return {kNothing, true};
    case VK_F5: return {kKeepTextOverReload};
    case VK_RETURN: return {box.enterArmed ? kSearch : kNothing};
    default: return {};
  }
}

KeyAction DecideKeyUp(const SearchBoxKey& key, const SearchBoxSituation& box) {
  if (key.code == VK_RETURN && box.isChrome) return kSearch;
  if ((key.code == VK_ESCAPE || key.code == VK_F11) && box.dropDown != DropDownState::kNone) {
    return kDismissDropDown;
  }
  if (key.code == VK_F11) return kNothing;
  if ((key.code == VK_UP || key.code == VK_DOWN) && box.dropDown == DropDownState::kVisible) {
    if (key.auxFlag) return kNothing;
    return key.code == VK_DOWN ? kSelectNext : kSelectPrevious;
  }

  if (box.textLength < kShortestQuery) return kCloseDropDown;
  // A drop-down that was closed comes back only for more text.
  const bool addsText = iswalnum(static_cast<wint_t>(key.code));
  return box.dropDown == DropDownState::kHidden && !addsText ? kNothing : kSuggest;
}

}  // namespace

KeyDecision DecideSearchBoxKey(const SearchBoxKey& key, const SearchBoxSituation& box) noexcept {
  return key.isDown ? DecideKeyDown(key.code, box) : KeyDecision{DecideKeyUp(key, box)};
}

}  // namespace vo
