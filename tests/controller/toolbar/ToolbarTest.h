/*
 * Sets up a toolbar controller in a test host and gives tests short ways to start it, rate a page
 * and read the button. The fixture passes itself as the site, so the controller can call back into
 * it for such things as the current address. Start or StartIn must come before Rate.
 * CRecordingClient and Register add clients whose records show which events reached them and in
 * what order.
 */
#pragma once

#include "controller/toolbar/UIControllerImpl.h"
#include "tests/support/HostTest.h"
#include "tests/support/Settings.h"

namespace vo {

// A toolbar controller in a window of the stand-in host. The fixture is its site.
class ToolbarTest : public HostTest, protected IToolbarSite {
 protected:
  static constexpr wchar_t kPageUrl[] = L"https://shop.example/basket?id=7#top";

  // The controller was given the fixture as its site, so it has to be shut down before the fixture
  // is gone. This also runs in tests that never called Start.
  ~ToolbarTest() override { m_toolbar->Uninitialize(); }

  void Start() {
    // A failed assertion leaves just this helper, and the test itself goes on.
    ASSERT_EQ(m_toolbar->Initialize(this, Window().Id(), UIHost()), S_OK);
    RunPending();
  }

  void StartIn(BrowserType browser) {
    // The old controller is shut down before the browser changes, and the new one is initialized
    // after it, so neither sees the switch while running.
    std::exchange(m_toolbar, MakeObject<CUIControllerImpl>())->Uninitialize();
    UseBrowser(browser);
    Start();
  }

  void Rate(RatingState state, const RatingDetails& details = {}) {
    ASSERT_EQ(m_toolbar->SetState(state, details), S_OK);
    RunPending();
  }

  [[nodiscard]] std::optional<std::wstring> ButtonAttribute(std::wstring_view name) {
    return Toolbar().Attribute(L"voTB_StatusBar", name);
  }

  [[nodiscard]] CUIExtensionSrvc& Service() { return *m_toolbar->GetExtensionService(); }

  IOrvBase* Owner() noexcept override { return nullptr; }
  std::wstring GetCurrentUrl() override { return m_url; }
  bool IsReady() const noexcept override { return true; }
  uint32_t GetNavigationState() const noexcept override { return 1; }
  bool IsSearchBoxEnabled() const noexcept override { return false; }
  bool IsSearchBoxShown() const noexcept override { return false; }

  std::wstring m_url = kPageUrl;
  ComPtr<CUIControllerImpl> m_toolbar = MakeObject<CUIControllerImpl>();
};

// Another component of the product. It records what it hears under "client".
class CRecordingClient final : public CObject<IUIExtensionClient, IToolbarEventTarget> {
 public:
  explicit CRecordingClient(std::wstring name = L"client", bool takesEvents = false)
      : m_name{std::move(name)}, m_takesEvents{takesEvents} {}

  HRESULT OnFirstToolbarEvent() noexcept override {
    Note(L"first");
    return S_OK;
  }
  void OnClick(const wchar_t* id, BOOL* handled) noexcept override { *handled = Note(id); }
  void OnElementNotify(const wchar_t* id, BOOL* handled) noexcept override { *handled = Note(id); }
  void OnChange(const wchar_t* id, uint32_t, BOOL* handled) noexcept override {
    *handled = Note(id);
  }
  void OnCommand(uint32_t code, BOOL* handled) noexcept override {
    *handled = Note(std::to_wstring(code));
  }
  void OnElementBroadcast(const wchar_t* id, uintptr_t) noexcept override { Note(id); }

 private:
  // The event handlers pass this answer on as the handled flag, so a client made with takesEvents
  // stops the event there.
  bool Note(const std::wstring& event) const {
    probe::Record("client", m_name + L' ' + event);
    return m_takesEvents;
  }

  const std::wstring m_name;
  const bool m_takesEvents;
};

// Answers the new client's id, or 0.
inline UIExtClientId Register(
    IUIExtensionSrvc& service, uint32_t kinds, HMODULE module = GetModuleHandleW(nullptr),
    const ComPtr<CRecordingClient>& client = MakeObject<CRecordingClient>()) {
  UIExtClientId id = 0;
  service.RegisterClient(module, client.Get(), kinds, &id);
  return id;
}

}  // namespace vo
