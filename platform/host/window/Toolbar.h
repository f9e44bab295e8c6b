#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/common/StandIn.h"
#include "platform/host/HostContext.h"
#include "platform/host/markup/Document.h"
#include "sdk/host/BrowserWindow.h"
#include "sdk/host/Toolbar.h"

namespace vo::standin {

struct KeyStroke {
  uint32_t key = 0;
  bool down = true;
  bool auxFlag = false;
};

// One window's toolbar: a single document with a slot for each control. A control's document is
// loaded from its resource module when the host's queue next runs, and what the library writes can
// be read back from Document(). Records "host.ToolbarName" and "host.ControlText".
class CToolbar final : public CStandIn<IToolbarDocument, IBrowserHostWindow, IStateSubscriber> {
 public:
  explicit CToolbar(std::shared_ptr<HostContext> context);

  [[nodiscard]] CDocument& Document() noexcept { return *m_document; }
  [[nodiscard]] bool HasControl(ToolbarControlId id) const;

  // Called whenever a control's document has come or gone.
  void SetLayoutListener(std::function<void()> listener) {
    m_onLayoutChanged = std::move(listener);
  }

  // Gives the event to the control that the element belongs to, and answers whether it was handled.
  // Throws when there is no such element.
  bool Raise(ToolbarEventCode code, std::wstring_view elementId, IOrvBase* data = nullptr);
  bool RaiseKey(std::wstring_view elementId, KeyStroke stroke);

  // As from the browser extension to the shopping guarantee, when that has its control.
  void SendExtensionMessage(const std::wstring& name, const std::wstring& text);

  // Takes each control's document away and loads it again, as a browser does when its look changes.
  void ReloadDocuments();
  void ReleaseDocuments(bool closing);

  // Answers how many controls there still were.
  size_t DropControls();

  HRESULT GetElement(const wchar_t* id, IToolbarElement** element) noexcept override;
  HRESULT RegisterControl(ToolbarControlId id, IUICtrl* control) noexcept override;
  HRESULT UnregisterControl(IUICtrl* control) noexcept override;
  HRESULT SetToolbarName(const wchar_t* name) noexcept override;
  HRESULT SetControlText(IUICtrl* control, const wchar_t* text) noexcept override;
  HRESULT GetFormFactor(ToolbarFormFactor* formFactor) noexcept override;
  HRESULT GetRect(RECT* rect) noexcept override;
  HRESULT Update() noexcept override;

  // Brings the slot of the control with this id up to date.
  HRESULT OnStateChanged(StateId controlId, StateData) noexcept override;

 private:
  using Controls = std::map<ToolbarControlId, ComPtr<IUICtrl>>;

  [[nodiscard]] Controls CurrentControls() const;
  [[nodiscard]] ComPtr<IUICtrl> ControlWith(ToolbarControlId id) const;
  [[nodiscard]] NodePtr SlotOf(ToolbarControlId id) const;
  [[nodiscard]] std::wstring FetchMarkup(IUICtrl& control);
  void Load(ToolbarControlId id);

  const std::shared_ptr<HostContext> m_context;
  const std::shared_ptr<CDocument> m_document;
  std::function<void()> m_onLayoutChanged;
  mutable std::mutex m_lock;
  Controls m_controls;
};

}  // namespace vo::standin
