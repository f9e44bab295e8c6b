#pragma once

#include "controller/instance/InstanceSettings.h"
#include "controller/rating/SiteRater.h"

namespace vo {

// The verdicts that the user has overruled for good. Only those on a bad page and on a suspect form
// can be: the other threats are blocked again at the next visit. Entries never expire.
class CViewAnywayList {
 public:
  CViewAnywayList(CInstanceSettings& settings, const CSiteRater& rater) noexcept
      : m_settings{settings}, m_rater{rater} {}

  // No when the list cannot be read.
  [[nodiscard]] bool IsViewedAnyway(const StateRecord& rating) const noexcept;

  // For the rating behind the block page that is shown.
  HRESULT AddViewAnyway(const StateRecord& rating) const;

 private:
  CInstanceSettings& m_settings;
  const CSiteRater& m_rater;
};

}  // namespace vo
