#pragma once

#include <string>

#include "htmlui/document/OrvHTMLDocumentImpl.h"
#include "sdk/Popup.h"

inline constexpr GUID IID_IPopupWindowHTMLDoc = MakeId(0xA1000038);

namespace vo {

// The document of a pop-up window. It passes what happens in it to the pop-up's client, and beside
// resources it may load files of the user's local data folder.
class CPopupWindowHTMLDoc final : public COrvHTMLDocumentImpl {
 public:
  // The window is not counted: it calls Disconnect before it goes.
  explicit CPopupWindowHTMLDoc(IPopupWindow& window) noexcept : m_window{&window} {}

  void SetUrl(std::wstring url) noexcept { m_url = std::move(url); }
  void SetClient(IPopupClient* client) noexcept { m_client = client; }
  void Disconnect() noexcept;

  const wchar_t* GetUrl() noexcept override { return m_url.c_str(); }
  HRESULT OnLoadData(const wchar_t* url, IOrvHTMLDataRequest* request) noexcept override;
  HRESULT OnKey(orvhtml::IElement* target, orvhtml::IElement* source, IOrvBase* params,
                bool* handled) noexcept override;

 private:
  void* FindInterface(const GUID& iid) noexcept override;
  HRESULT OnDocumentComplete() override;
  HRESULT OnElementEvent(const ElementEvent& event, bool& handled) override;
  HRESULT OnKeyEvent(const KeyEvent& event, bool& handled) override;

  IPopupWindow* m_window;
  ComPtr<IPopupClient> m_client;
  std::wstring m_url;
  bool m_hasReportedComplete = false;
  std::wstring m_localDataFolder;
};

}  // namespace vo
