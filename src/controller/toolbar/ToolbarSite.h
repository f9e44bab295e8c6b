#pragma once

#include <cstdint>
#include <string>

namespace vo {

// What the toolbar asks of the controller instance that owns it. Not counted: the instance outlives
// the toolbar's use of it.
class IToolbarSite {
 public:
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
