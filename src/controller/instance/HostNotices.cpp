#include "controller/instance/HostNotices.h"

#include "runtime/Failure.h"
#include "runtime/notify/NotifyEnvelope.h"
#include "runtime/notify/NotifyEvents.h"
#include "runtime/product/ProductInfo.h"

namespace vo {
namespace {

constexpr wchar_t kHostStatusValue[] = L"WCID";

// The host's start-up codes that are no error of the engines.
constexpr HRESULT kHostNotLicensed = CLASS_E_NOTLICENSED;
constexpr HRESULT kHostNotSupported = CO_E_NOT_SUPPORTED;
constexpr HRESULT kHostDisabled = CO_E_CLASS_DISABLED;

constexpr uint32_t kCategoryStatus = 1;
constexpr uint32_t kCodeHostReport = 1;
constexpr uint32_t kCodeDisabled = 25;
constexpr uint32_t kCodeEngineError = 400;

constexpr uint32_t kCategoryNavigation = 8;
constexpr uint32_t kCodeNewNavigation = 50;

class CRatingPingEvent final : public CNotifyEventBase<IRatingPingEvent> {
 public:
  CRatingPingEvent() noexcept : CNotifyEventBase{kNotifyTypeRatingPing} {}

  bool IsEqual(INotifyEvent* other) noexcept override {
    const auto ping = Query<IRatingPingEvent>(other);
    uint32_t eventId = 0;
    return ping && CNotifyEventBase::IsEqual(other) && SUCCEEDED(ping->GetEventId(&eventId)) &&
           eventId == kEventId;
  }

  HRESULT GetEventId(uint32_t* eventId) noexcept override {
    RETURN_HR_IF(E_POINTER, !eventId);
    *eventId = kEventId;
    return S_OK;
  }

  HRESULT GetVersion(BSTR* version) noexcept override {
    return CopyToBstr(L"2015.12.1.32", version);
  }

  HRESULT GetComponentId(BSTR* componentId) noexcept override {
    return CopyToBstr(L"{B1000043-7F3C-4E21-9B6D-000000000043}", componentId);
  }

 private:
  static constexpr uint32_t kEventId = 11003;
};

// The report that the host passes on when the engines failed to start.
HRESULT CreateRatingPingEvent(ComPtr<INotifyEvent>& event) noexcept {
  event.Reset();
  return Guarded(E_OUTOFMEMORY, [&] {
    event = MakeObject<CRatingPingEvent>();
    return S_OK;
  });
}

}  // namespace

HRESULT CHostNotices::CheckHostStatus() const {
  ComPtr<INotifyEnvelope> report;
  const HRESULT lookup =
      m_window.siteInfo->GetEnvelope(kCategoryStatus, kCodeHostReport, report.Put());
  if (lookup != S_FALSE) RETURN_HR(lookup);

  ComPtr<IHostEnvironment> environment;
  RETURN_IF_FAILED(RequireService(environment, m_window.host.Get()));
  DWORD value = 0;
  const bool readable =
      SUCCEEDED(TRACE_IF_FAILED(environment->GetNamedDword(kHostStatusValue, &value)));
  return PostHostStatusMessage(readable ? static_cast<HRESULT>(value) : E_FAIL);
}

HRESULT CHostNotices::PostHostStatusMessage(HRESULT status) const {
  TraceInfo(L"The host of window {} started with {:#010x}", m_window.id,
            static_cast<uint32_t>(status));
  if (status == S_OK || status == kHostNotLicensed || status == kHostNotSupported) return S_OK;

  ComPtr<INotifyEvent> payload;
  uint32_t code = kCodeEngineError;
  if (status == kHostDisabled) {
    payload = MakeObject<CNotifyEventBase<>>(kNotifyTypePlain);
    code = kCodeDisabled;
  } else {
    RETURN_IF_FAILED(CreateRatingPingEvent(payload));
  }
  ComPtr<INotifyEnvelope> envelope;
  RETURN_IF_FAILED(CNotifyEnvelope::Create(kCategoryStatus, code, payload.Get(), envelope));
  RETURN_HR(m_window.siteInfo->Post(envelope.Get()));
}

HRESULT CHostNotices::PostNavigationNotice(INewNavigationEvent& event) noexcept {
  if (IsStandaloneKeyvane()) return E_NOTIMPL;
  if (m_window.Browser() != kBrowserTypeIE) return S_FALSE;
  bool reload = false;
  TRACE_IF_FAILED(event.GetFlag(&reload));
  if (reload) return S_FALSE;

  if (!m_navigationNotice) {
    RETURN_IF_FAILED(CNotifyEnvelope::Create(kCategoryNavigation, kCodeNewNavigation, nullptr,
                                             m_navigationNotice));
  }
  RETURN_HR(m_window.siteInfo->Post(m_navigationNotice.Get()));
}

}  // namespace vo
