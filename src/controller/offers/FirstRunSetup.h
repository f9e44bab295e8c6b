#pragma once

#include "browsers/SearchProviderImpl.h"
#include "controller/instance/InstanceSettings.h"
#include "controller/instance/WindowSearchBox.h"
#include "offers/SearchProviderSetup.h"

namespace vo {

// The set-up of the user's search settings, and of the product's provider in Internet Explorer.
class CFirstRunSetup final : public ISearchProviderSetup {
 public:
  CFirstRunSetup(const CWindowServices& window, CInstanceSettings& settings,
                 CWindowSearchBox& searchBox) noexcept
      : m_window{window}, m_settings{settings}, m_searchBox{searchBox} {}

  // E_FAIL in a window without a search box, unless forced.
  HRESULT SetupSearchProvider(bool forced) noexcept override;

 private:
  HRESULT SetUp(bool forced);

  // Answers whether the provider is wanted.
  [[nodiscard]] bool SettleSwitches(const CSettingsKey& key);

  HRESULT AddProvider(ISearchProvider& providers, uint32_t majorVersion);

  const CWindowServices& m_window;
  CInstanceSettings& m_settings;
  CWindowSearchBox& m_searchBox;
};

}  // namespace vo
