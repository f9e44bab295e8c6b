#pragma once

#include "controller/blocking/BlockState.h"
#include "controller/instance/InstanceSettings.h"
#include "controller/instance/WindowServices.h"
#include "controller/rating/SiteRater.h"

namespace vo {

// Leaves records of bad pages and of forms that ask for personal information in two lists of the
// settings store, from where another part of the product submits them. A full list takes no more.
class CSubmissionRecorder {
 public:
  CSubmissionRecorder(const CWindowServices& window, CInstanceSettings& settings,
                      const CBlockState& block, const CSiteRater& rater) noexcept
      : m_window{window}, m_settings{settings}, m_block{block}, m_rater{rater} {}

  // Does nothing for a page that belongs in neither list.
  void RecordSubmission(RatingState state, bool viewedAnyway) const noexcept;

 private:
  const CWindowServices& m_window;
  CInstanceSettings& m_settings;
  const CBlockState& m_block;
  const CSiteRater& m_rater;
};

}  // namespace vo
