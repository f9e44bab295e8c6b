#pragma once

#include <cstdint>
#include <string>

#include "sdk/Object.h"

namespace vo {

// What the toolbar asks of the controller instance that owns it. The toolbar counts it through its
// owner, since a stop on another thread may let the instance go while a call of the host's is still
// in the toolbar.
class IToolbarSite {
 public:
  // None where the site outlives the toolbar anyway.
  [[nodiscard]] virtual IOrvBase* Owner() noexcept = 0;

  // The address that the rating is about: behind a block page, the one that was blocked.
  [[nodiscard]] virtual std::wstring GetCurrentUrl() = 0;

  [[nodiscard]] virtual bool IsReady() const noexcept = 0;
  [[nodiscard]] virtual uint32_t GetNavigationState() const noexcept = 0;
  [[nodiscard]] virtual bool IsSearchBoxEnabled() const noexcept = 0;
  [[nodiscard]] virtual bool IsSearchBoxShown() const noexcept = 0;

 protected:
  ~IToolbarSite() = default;
};

}  // namespace vo
