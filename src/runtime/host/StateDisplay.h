#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace vo {

// How a toolbar button shows one of its states.
struct StateDisplay {
  std::wstring statusClass;
  std::wstring statusText;
  std::wstring tooltip;
  std::wstring paneUrl;
  std::wstring helpTopic;
};

// What a StateDisplay is made from: the two texts that the user reads are string ids.
struct StateDisplaySource {
  std::wstring_view statusClass;
  UINT statusTextId;
  UINT tooltipId;
  std::wstring_view helpTopic;
};

// A string that is missing leaves its field empty.
[[nodiscard]] StateDisplay LoadStateDisplay(const StateDisplaySource& source,
                                            std::wstring_view paneUrl);

}  // namespace vo
