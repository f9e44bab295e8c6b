#pragma once

#include <string_view>

#include "sdk/RatingState.h"

namespace vo {

// What the status pane tells, and asks of, whoever opened it. Not counted.
class IStatusPaneSink {
 public:
  virtual void OnPaneClosed() noexcept = 0;

  // For a button that the pane does not know itself. Answers whether the pane is to close.
  [[nodiscard]] virtual bool OnPaneButton(std::wstring_view elementId, RatingState state) = 0;

  [[nodiscard]] virtual bool ShouldShowSettingsItems() noexcept { return true; }

 protected:
  ~IStatusPaneSink() = default;
};

}  // namespace vo
