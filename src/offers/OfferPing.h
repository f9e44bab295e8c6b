#pragma once

#include <string_view>

#include "runtime/telemetry/PingSender.h"
#include "sdk/host/BrowserType.h"

namespace vo {

// "Only": the offer was the only one on the pop-up.
enum class OfferAnswerCode : uint32_t {
  kSearchBoxDeclined = 1,
  kDefaultSearchDeclined = 2,
  kSearchBoxAccepted = 3,
  kDefaultSearchApplied = 4,
  kHomePageAccepted = 5,
  kHomePageDeclined = 6,
  kOnlyHomePageAccepted = 7,
  kOnlyHomePageDeclined = 8,
  kAllSkipped = 9,
  kOnlyDefaultSearchAccepted = 10,
  kOnlyDefaultSearchDeclined = 11,
  kChromeExtensionsAccepted = 12,
  kChromeExtensionsDeclined = 13,
  kDefaultsProtected = 30,  // no answer: Internet Explorer does not let the offer be made
};

// Reports answers to offers. Each operation sends one ping, which repeats the latest value of every
// pair that this object has been given, in the order in which they came.
class COfferPing {
 public:
  HRESULT SendAnswer(OfferAnswerCode code);
  HRESULT AddSearchBoxStatePingParam(uint32_t enabledPerBrowser);
  HRESULT AddPagePingParams(BrowserType browser, std::wstring_view providerName);

 private:
  void SetPair(const wchar_t* name, std::wstring_view value);
  HRESULT SendOfferPing(const wchar_t* name, std::wstring_view value);

  CPingSender m_sender;
  PingPairs m_pairs;
};

}  // namespace vo
