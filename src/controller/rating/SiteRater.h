#pragma once

#include "controller/display/StateRecord.h"
#include "controller/instance/InstanceSettings.h"
#include "controller/instance/WindowServices.h"
#include "controller/rating/RatingTable.h"

namespace vo {

// The result of one check on the page, and what that check has to tell.
template <class Detail>
struct SubRating {
  uint32_t level = kLevelNotChecked;
  ComPtr<Detail> detail;
};

// Asks the site-information service about the window's page.
class CSiteRater {
 public:
  CSiteRater(const CWindowServices& window, CInstanceSettings& settings) noexcept
      : m_window{window}, m_settings{settings} {}

  // Anything but S_OK is the service's own answer, and says that there is no rating to show.
  [[nodiscard]] HRESULT ComputeRating(MappedRating& rating);

  // The items that a rating names. Each is a question to the service, so they are left unread for a
  // rating that is not shown.
  [[nodiscard]] RatingDetails ReadDetails(uint32_t wanted) const;

  [[nodiscard]] SubRating<IPIIReason> GetPiiReason() const noexcept;

  // The service forgets a page once the window has left it, but the block page of a suspect form,
  // and the user's answer to it, still need the reason.
  HRESULT KeepPiiReason(RatingState state) noexcept;
  [[nodiscard]] ComPtr<IPIIReason> KeptPiiReason() const noexcept { return m_piiReason; }

 private:
  [[nodiscard]] SubRating<IOrvBase> GetSubRating(uint32_t category, uint32_t kind) const noexcept;
  [[nodiscard]] Verdict ReadVerdict(ISiteRating& rating) const noexcept;

  const CWindowServices& m_window;
  CInstanceSettings& m_settings;
  ComPtr<IPIIReason> m_piiReason;
};

}  // namespace vo
