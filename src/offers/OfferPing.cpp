#include "offers/OfferPing.h"

#include "offers/EditionPing.h"

namespace vo {
namespace {

constexpr wchar_t kAnswerPair[] = L"j";
constexpr wchar_t kSearchBoxStatePair[] = L"q";
constexpr wchar_t kProviderPair[] = L"r";
constexpr wchar_t kBrowserPair[] = L"k";

}  // namespace

HRESULT COfferPing::SendAnswer(OfferAnswerCode code) {
  return SendOfferPing(kAnswerPair, std::to_wstring(static_cast<uint32_t>(code)));
}

HRESULT COfferPing::AddSearchBoxStatePingParam(uint32_t enabledPerBrowser) {
  return SendOfferPing(kSearchBoxStatePair, std::to_wstring(enabledPerBrowser));
}

HRESULT COfferPing::AddPagePingParams(BrowserType browser, std::wstring_view providerName) {
  SetPair(kProviderPair, providerName);
  return SendOfferPing(kBrowserPair, browser == kBrowserTypeChrome ? L"Chrome" : L"IE");
}

void COfferPing::SetPair(const wchar_t* name, std::wstring_view value) {
  std::erase_if(m_pairs, [&](const PingPair& pair) { return pair.name == name; });
  m_pairs.push_back({.name = name, .value = std::wstring{value}});
}

HRESULT COfferPing::SendOfferPing(const wchar_t* name, std::wstring_view value) {
  SetPair(name, value);
  return SendPingWithEdition(m_sender, kPingOfferAnswer, m_pairs);
}

}  // namespace vo
