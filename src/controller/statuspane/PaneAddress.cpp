/*
 * Works out the text that names the site: the rated host name first, then the document's URL, and
 * the row's own page URL when both are empty or the result lies under the block page's base URL.
 * That base URL is fetched when first needed and kept in the object for later calls.
 */
#include "controller/statuspane/PaneAddress.h"

#include "runtime/Failure.h"
#include "support/Text.h"

namespace vo {
namespace {

constexpr size_t kMaxAddressLength = 2048;

// Only Internet Explorer shows an international name in its own letters.
bool ShowsDisplayForm(IBrowserWindow& browser) noexcept {
  BrowserType type = kBrowserTypeUnknown;
  uint32_t major = 0;
  uint32_t minor = 0;
  return SUCCEEDED(browser.GetBrowserType(&type)) && type == kBrowserTypeIE &&
         SUCCEEDED(browser.GetVersion(&major, &minor)) && major >= kFirstIEWithDisplayForm;
}

std::wstring DocumentAddress(IBrowserWindow& browser) {
  ComPtr<IBrowserDocument> document;
  TRACE_IF_FAILED(browser.GetDocument(document.Put()));
  Bstr url;
  if (document) TRACE_IF_FAILED(document->GetUrl(url.Put()));
  return std::wstring{url.View().substr(0, kMaxAddressLength)};
}

}  // namespace

std::wstring CPaneAddress::Find(IBrowserWindow& browser, const PaneInfo& row) {
  std::wstring address = RatedHostName(browser, row.details.info.Get());
  if (address.empty()) address = DocumentAddress(browser);
  return address.empty() || IsBlockPage(browser, address) ? row.pageUrl : address;
}

std::wstring CPaneAddress::RatedHostName(IBrowserWindow& browser, ISiteRatingInfo* info) {
  Bstr rated;
  if (info) TRACE_IF_FAILED(info->GetHostName(rated.Put()));
  std::wstring hostName = rated.Text();
  if (!hostName.empty() && ShowsDisplayForm(browser)) ToDisplayForm(hostName);
  return hostName;
}

HRESULT CPaneAddress::ToDisplayForm(std::wstring& hostName) {
  const std::wstring scheme = L"http://";
  ComPtr<IUri> uri;
  RETURN_IF_FAILED(m_parser.Parse(scheme + hostName + L'/', uri));
  Bstr address;
  RETURN_IF_FAILED(
      uri->GetPropertyBSTR(Uri_PROPERTY_ABSOLUTE_URI, address.Put(), Uri_DISPLAY_IDN_HOST));
  RETURN_HR_IF(E_UNEXPECTED, !address.View().starts_with(scheme));
  hostName = Trim(address.View().substr(scheme.size()), L"/");
  return S_OK;
}

bool CPaneAddress::IsBlockPage(IBrowserWindow& browser, std::wstring_view address) noexcept {
  if (!m_blockPageBaseUrl) TRACE_IF_FAILED(browser.GetBlockPageBaseUrl(m_blockPageBaseUrl.Put()));
  const std::wstring_view baseUrl = m_blockPageBaseUrl.View();
  // An empty base is a prefix of every address and would make each page count as a block page.
  return !baseUrl.empty() && StartsWithNoCase(address, baseUrl);
}

}  // namespace vo
