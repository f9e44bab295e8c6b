#include "controller/blocking/BlockPageNavigator.h"

#include "controller/blocking/BlockPages.h"
#include "runtime/Failure.h"
#include "runtime/WebAddresses.h"
#include "runtime/resources/LocalizedResources.h"
#include "support/Bstr.h"
#include "support/Text.h"

namespace vo {
namespace {

constexpr UINT kStringLocalPageBlocked = 6104;
constexpr UINT kStringConfirmationTitle = 6168;
constexpr UINT kStringConfirmationQuestion = 6169;

constexpr wchar_t kChromePagesFolder[] = L"RedirectPages";

}  // namespace

HRESULT CBlockPageNavigator::EnsureBlockPageBaseUrl() {
  Bstr baseUrl;
  RETURN_HR_IF(E_FAIL, FAILED(m_window.browser->GetBlockPageBaseUrl(baseUrl.Put())) ||
                           baseUrl.View().empty());
  m_block.SetBaseUrl(baseUrl.Text());
  return S_OK;
}

void CBlockPageNavigator::BlockPage(RatingState state, std::wstring_view url,
                                    uint32_t navigationIndex, bool replace) {
  std::wstring blockedUrl = m_window.GetBlockedUrl();
  if (blockedUrl.empty()) blockedUrl = url;
  m_block.Begin(state, std::move(blockedUrl), navigationIndex);
  NavigateToBlockPage(state, replace);
}

HRESULT CBlockPageNavigator::NavigateToBlockPage(RatingState state, bool replace) noexcept {
  TRACE_IF_FAILED(m_window.browser->Stop());

  if (IsBrowserBadRating(state) && !StartsWithNoCase(m_block.BlockedUrl(), L"http")) {
    // A file that attacks the browser gets no page from which it could be opened after all.
    m_window.toolbar->ShowMessageAlert(kStringLocalPageBlocked);
  } else if (SUCCEEDED(Guarded(E_OUTOFMEMORY, [&] { return OpenBlockPage(state, replace); }))) {
    return S_OK;
  }
  // A block page that cannot be opened still keeps the stopped page away.
  RETURN_HR(m_window.browser->Navigate(kBlankPageUrl, kNavigateSameWindow, replace));
}

HRESULT CBlockPageNavigator::OpenBlockPage(RatingState state, bool replace) {
  const BlockPageModule source = GetBlockPageModule(state);
  RETURN_HR_IF(E_FAIL, !source.module);
  m_rater.KeepPiiReason(state);

  const wchar_t* path = source.path.c_str();
  if (m_window.Browser() == kBrowserTypeChrome) {
    path = BlocksByConfirmation() ? nullptr : kChromePagesFolder;
    if (!path) m_block.ExpectConfirmation();
  }
  RETURN_HR(m_window.browser->NavigateToResource(source.module, path, m_block.PageName(),
                                                 kNavigateSameWindow, replace));
}

bool CBlockPageNavigator::AskWhetherToViewAnyway() {
  const std::wstring address = BreakIntoLines(m_block.BlockedUrl());
  m_block.OnConfirmationShown();

  // The question is whether to stay away, so that the default button is the safe answer.
  return m_window.toolbar->ShowResourceAlert({.descriptionId = kStringConfirmationQuestion,
                                              .windowTitleId = kStringConfirmationTitle,
                                              .windowTitle = {},
                                              .alertTitle = address,
                                              .mode = AlertMode::kYesNo}) == AlertResult::kNo;
}

BlockPageModule CBlockPageNavigator::GetBlockPageModule(RatingState state) const {
  BlockPageModule replacement;
  const auto service = m_window.toolbar->GetExtensionService();
  if (service && service->GetBlockPageModule(state, replacement) == S_OK && replacement.module) {
    return replacement;
  }
  return {GetLocalizedResourceModule(), GetLocalizedResourceModulePath()};
}

bool CBlockPageNavigator::BlocksByConfirmation() const noexcept {
  bool present = false;
  TRACE_IF_FAILED(m_window.browser->QueryCapability(kCapabilityBlockByConfirmation, &present));
  return present;
}

}  // namespace vo
