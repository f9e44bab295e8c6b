#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "platform/common/StandIn.h"
#include "platform/host/HostContext.h"
#include "platform/host/window/Ratings.h"
#include "sdk/Notifications.h"
#include "sdk/host/SiteInformation.h"

namespace vo::standin {

// One window's site-information service. It has no verdict until the tab begins a navigation, or a
// test sets one. Records "host.Post" ("CATEGORY CODE") and "host.AutoOffer" ("on" or "off").
class CSiteInformation final : public CStandIn<IEventManagerThread, IBGXState> {
 public:
  explicit CSiteInformation(std::shared_ptr<HostContext> context) noexcept
      : m_context{std::move(context)} {}

  // Takes the web's verdict on the address. A late one is held back until Settle, which answers
  // whether there was one.
  void Rate(const std::wstring& url);
  bool Settle();

  // For the same address.
  void SetVerdict(Verdict verdict);

  [[nodiscard]] RatedPage Current() const noexcept;
  void Restore(RatedPage page) noexcept;

  // Lets go of the envelopes, which are the library's objects.
  void Close() noexcept;

  HRESULT GetSiteRating(ISiteRating** rating) noexcept override;
  HRESULT Post(INotifyEnvelope* envelope) noexcept override;
  HRESULT GetSubRatingItem(uint32_t category, uint32_t kind,
                           ISubRatingItem** item) noexcept override;
  HRESULT GetCategoryRating(uint32_t category, ISubRatingItem** item) noexcept override;
  HRESULT GetEnvelope(uint32_t category, uint32_t code,
                      INotifyEnvelope** envelope) noexcept override;

  HRESULT GetRating(uint32_t* rating) noexcept override;
  HRESULT SetAutoOffer(bool enabled) noexcept override;

 private:
  const std::shared_ptr<HostContext> m_context;
  mutable std::mutex m_lock;
  RatedPage m_page;
  std::shared_ptr<const Verdict> m_heldBack;
  std::map<std::pair<uint32_t, uint32_t>, ComPtr<INotifyEnvelope>> m_envelopes;
};

}  // namespace vo::standin
