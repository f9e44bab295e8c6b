/*
 * Prepares stored values, account, host and clock for tests of the control behind the toolbar's
 * voTB_BGX element, and reads back the values and pings it leaves. WithGuarantee adds the control
 * to a fixture that has a host, and GuaranteePagesTest builds on it to open pages and answer
 * dialogs. Restart replaces the control without touching the stored values itself, so a test can
 * check what a new one makes of them.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "guarantee/toolbar/BGXUICtrlImpl.h"
#include "runtime/channels/GlobalEvents.h"
#include "runtime/user/Session.h"
#include "sdk/FeatureKit.h"
#include "support/Format.h"
#include "tests/support/PopupTest.h"
#include "tests/support/Settings.h"

namespace vo {

using standin::CLiveDocument;
using standin::CWhenShown;

inline constexpr wchar_t kValuesKey[] = L"Dynamic\\QVO\\Settings\\BGX";
inline constexpr wchar_t kConfigurationKey[] = L"QVO\\BGX";
inline constexpr UnixTime kToday = 1'500'000'000;

using Values = std::map<std::wstring, std::wstring>;

// Every value of the feature's key, as text.
inline Values StoredValues() {
  Values values;
  for (const std::wstring& name : Settings().ValueNames(kValuesKey)) {
    // The type of a value is not known here, so it is read as a number, then as a time, then as a
    // string. A time of 0 becomes "time 0", which keeps it apart from the number 0.
    const auto number = Settings().Dword(kValuesKey, name);
    const auto time = Settings().Time(kValuesKey, name);
    values[name] = number ? std::to_wstring(*number)
                   : time ? Format(L"time {}", *time)
                          : Settings().String(kValuesKey, name).value();
  }
  return values;
}

// What turning the feature on or off leaves.
inline Values ValuesAfterSwitching(const wchar_t* state, const wchar_t* id = L"",
                                   const wchar_t* email = L"") {
  // Written in the form StoredValues gives, so the two maps can be compared whole and an extra
  // value is noticed too. The reminder counts and times are back at zero.
  return {{L"BGX_FeatureState_Chrome", state},
          {L"BGX_TA_GUID_Chrome", id},
          {L"BGX_TA_Email_Chrome", email},
          {L"BGX_Offer_Remind_Me_Later_clicked_count", L"0"},
          {L"BGX_Offer_SS_Remind_Me_Later_clicked_count", L"0"},
          {L"BGX_Offer_LastReminderTime_Chrome", L"time 0"},
          {L"BGX_SS_Offer_LastReminderTime_Chrome", L"time 0"},
          {L"BGX_SS_Offer_Status_Chrome", L"0"}};
}

inline void StoreEnabled(const wchar_t* id = L"", const wchar_t* email = L"") {
  Settings().SetDword(kValuesKey, L"BGX_FeatureState_Chrome", 1);
  Settings().SetString(kValuesKey, L"BGX_TA_GUID_Chrome", id);
  Settings().SetString(kValuesKey, L"BGX_TA_Email_Chrome", email);
}

inline void SignIn(const wchar_t* id = L"id-1", const wchar_t* email = L"ada@mail.example") {
  Features().SetText(FEATID_Account, kAccountId, id);
  Features().SetText(FEATID_Account, kAccountEmail, email);
  // Set last, so the id and email are in place when the account becomes signed in.
  Features().SetBool(FEATID_Account, kAccountSignedIn, true);
}

// Sends the event over the bus without touching the account, which SignIn stores separately.
inline void AnnounceSignIn() {
  ComPtr<IQkBusProvider> provider;
  ComPtr<IQkEventSender> sender;
  ComPtr<IQkBusEvent> event;
  ASSERT_HRESULT_SUCCEEDED(CreateGlobalEventProvider(provider));
  ASSERT_EQ(provider->GetEventSender(sender.Put()), S_OK);
  ASSERT_EQ(sender->CreateBusEvent(GetSessionGuid(), kBusEventGlobal, nullptr, event.Put()), S_OK);
  EXPECT_EQ(sender->Send(event.Get()), S_OK);
}

inline void SetExtensionSetUp(bool setUp) {
  probe::SetKnob("host.ExtensionEnabled", setUp);
  probe::SetKnob("host.NewTabOverride", setUp);
}

// The pings since the last call, "A=1 B=2".
inline std::wstring TakePings() {
  constexpr std::wstring_view kHead = L"11030 0 (1,1) ";
  std::wstring pings;
  for (const std::wstring& ping : probe::TakeRecords("ping")) {
    // The common head is cut off, so "11030 0 (1,1) A=2 B=1" adds "A=2 B=1". A ping with another
    // head is kept whole and so stands out in a comparison.
    pings += (pings.empty() ? L"" : L" ") + ping.substr(ping.starts_with(kHead) ? kHead.size() : 0);
  }
  return pings;
}

// Adds the control to a fixture with a host: in Chrome, at an eligible shop.
template <class Fixture>
class WithGuarantee : public Fixture {
 protected:
  WithGuarantee() : Fixture{kBrowserTypeChrome} {
    // The time, the extensions and the page are set first, because Restart creates the control and
    // rates the site at once.
    this->Clock().SetTime(kToday);
    this->Chrome().WriteExtensions({});
    this->Window().Visit(L"https://www.shop.example/basket");
    Restart();
  }
  ~WithGuarantee() override { m_control->Uninitialize(); }

  // With a new control, as in a new window.
  void Restart() {
    // The old control is shut down before its pointer is replaced. On the first call, from the
    // constructor, there is none.
    if (m_control) m_control->Uninitialize();
    EXPECT_EQ(CBGXUICtrlImpl::CreateInstance(this->Window().Id(), m_control, this->UIHost()), S_OK);
    Rate(kBGXSiteAnywhere);
  }

  void Rate(BGXSiteRating rating) {
    EXPECT_EQ(m_control->SetSiteRating(rating, false), S_OK);
    this->RunPending();
  }

  void ClickButton() { this->Window().ClickInToolbar(L"voTB_BGX"); }
  std::wstring ButtonAttribute(const wchar_t* name) {
    return this->Toolbar().Attribute(L"voTB_BGX", name).value_or(L"");
  }

  ComPtr<CBGXUICtrlImpl> m_control;
};

class GuaranteePagesTest : public WithGuarantee<PopupTest> {
 protected:
  CLiveDocument OpenByClick() {
    ClickButton();
    return ShowPendingPopup();
  }

  CLiveDocument OpenAutomatically(BGXPageKind kind) {
    EXPECT_EQ(m_control->ShowOfferPage(kind, /*eligible=*/true, /*automatic=*/true), S_OK);
    return ShowPendingPopup();
  }

  // Clicks the element as soon as a dialog shows it.
  static CWhenShown ClickInDialog(const char* element) {
    // The id is widened character by character, which suits plain ASCII ids. The handler keeps the
    // pointer, so the text must outlive the returned watcher, as a literal does.
    return {L"#" + std::wstring{element, element + strlen(element)},
            [element](const CLiveDocument& dialog) { EXPECT_TRUE(dialog.Click(element)); }};
  }

  static bool ShowsEnableSuccess() {
    // The window is looked for first, so without a popup the answer is false and ShowPendingPopup
    // is not called.
    return FindPopupWindow() && ShowPendingPopup().Shows("EnableSuccess");
  }
};

}  // namespace vo
