#pragma once

#include <string_view>

#include "controller/blocking/BlockState.h"
#include "controller/extension/UIExtensionSrvc.h"
#include "controller/instance/WindowServices.h"
#include "controller/rating/SiteRater.h"

namespace vo {

// Takes the tab away from a dangerous page.
class CBlockPageNavigator {
 public:
  CBlockPageNavigator(CWindowServices& window, CBlockState& block, CSiteRater& rater) noexcept
      : m_window{window}, m_block{block}, m_rater{rater} {}

  // Without that address no block page could be told from a site.
  [[nodiscard]] HRESULT EnsureBlockPageBaseUrl();

  // For a rating that has a block page. With `replace`, the page has already entered the history
  // and the block page takes its place there.
  void BlockPage(RatingState state, std::wstring_view url, uint32_t navigationIndex, bool replace);

  // Sends the tab to the page of the pending block or, where that cannot be had, to a blank one:
  // the decision is not taken a second time, so the dangerous page must not be left in place.
  HRESULT NavigateToBlockPage(RatingState state, bool replace) noexcept;

  // Where no block page can be shown, asks the user instead. True for "view it anyway".
  [[nodiscard]] bool AskWhetherToViewAnyway();

 private:
  [[nodiscard]] HRESULT OpenBlockPage(RatingState state, bool replace);
  [[nodiscard]] BlockPageModule GetBlockPageModule(RatingState state) const;
  [[nodiscard]] bool BlocksByConfirmation() const noexcept;

  CWindowServices& m_window;
  CBlockState& m_block;
  CSiteRater& m_rater;
};

}  // namespace vo
