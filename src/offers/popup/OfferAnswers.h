#pragma once

#include "offers/OfferPing.h"
#include "offers/pacing/OfferRecords.h"
#include "offers/popup/OfferPages.h"
#include "sdk/host/BrowserWindow.h"
#include "support/ComPtr.h"

namespace vo {

// Carries out, records and reports what the user answers on one offer pop-up. What would draw the
// user's eye away from the pop-up is put off until it has gone.
class COfferAnswers {
 public:
  COfferAnswers(IBrowserWindow& browser, BrowserType type, OfferFlags offers) noexcept
      : m_browser{&browser}, m_type{type}, m_offers{offers} {}

  // Before each event of the pop-up: an answer to the Chrome offer counts for the event that gave
  // it, so that a dismissal after any later one counts as the offer's showing.
  void BeginEvent() noexcept { m_chromeOfferAnswered = false; }

  // Fails when the answer could not be recorded, or the home page not be set.
  HRESULT Take(OfferAction action);

  // Counts the showing of a Chrome offer that the user has not answered.
  void OnDismissed() noexcept;

  // Makes an accepted provider the default, and opens an accepted home page. Each happens once.
  void ApplyAccepted();

 private:
  HRESULT AcceptSearchBox();
  HRESULT DeclineSearchBox();
  HRESULT AcceptDefaultSearch();
  HRESULT DeclineDefaultSearch();
  HRESULT ApplyDefaultSearch();
  HRESULT TakeHomePage();
  HRESULT DeclineHomePage();
  HRESULT SavePreviousHomePage() const;
  void AnswerChromeExtensions(OfferAnswerCode code);
  void SendDefaultProvider();

  const ComPtr<IBrowserWindow> m_browser;
  const BrowserType m_type;
  const OfferFlags m_offers;
  COfferRecords m_records;
  COfferPing m_ping;
  bool m_defaultSearchAccepted = false;
  bool m_homePageAccepted = false;
  bool m_chromeOfferAnswered = false;
};

}  // namespace vo
