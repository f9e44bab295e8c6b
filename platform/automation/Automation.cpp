#include "platform/automation/Automation.h"

#include <map>
#include <mutex>

#include "platform/common/StandIn.h"
#include "sdk/windows/UIAutomation.h"
#include "support/Bstr.h"

namespace vo::standin {

// A node keeps its whole tree alive.
using NodePtr = std::shared_ptr<const AccessibleNode>;

struct CAutomationRegistration::State {
  struct Subscription {
    ComPtr<IUIAutomationElement> element;
    ComPtr<IUIAutomationEventHandler> handler;
    HWND window;
  };

  std::mutex lock;
  std::map<HWND, NodePtr> trees;
  std::vector<Subscription> subscriptions;
};

namespace {

class CElementArray final : public CStandIn<IUIAutomationElementArray> {
 public:
  explicit CElementArray(const NodePtr& top) { AddSubtree(top); }

  HRESULT get_Length(int* length) noexcept override {
    STANDIN_CALL("Automation.GetLength");
    *length = static_cast<int>(m_nodes.size());
    return S_OK;
  }

  HRESULT GetElement(int index, IUIAutomationElement** element) noexcept override;

 private:
  void AddSubtree(const NodePtr& node) {
    m_nodes.push_back(node);
    for (const AccessibleNode& child : node->children) AddSubtree({node, &child});
  }

  std::vector<NodePtr> m_nodes;
};

class CAutomationElement final : public CStandIn<IUIAutomationElement> {
 public:
  explicit CAutomationElement(NodePtr node) : m_node{std::move(node)} {}

  [[nodiscard]] HWND Window() const noexcept { return m_node->window; }

  HRESULT FindAll(TreeScope scope, IUIAutomationCondition* condition,
                  IUIAutomationElementArray** found) noexcept override {
    STANDIN_CALL("Automation.FindAll");
    if (scope != TreeScope_Subtree || !condition) return E_INVALIDARG;
    MakeObject<CElementArray>(m_node).CopyTo(found);
    return S_OK;
  }

  HRESULT GetCurrentPropertyValue(int propertyId, VARIANT* value) noexcept override {
    STANDIN_CALL("Automation.GetProperty");
    if (propertyId != UIA_LegacyIAccessibleRolePropertyId) return E_INVALIDARG;
    value->vt = VT_I4;
    value->lVal = m_node->role;
    return S_OK;
  }

  HRESULT get_CurrentName(BSTR* name) noexcept override {
    STANDIN_CALL("Automation.GetName");
    return CopyToBstr(m_node->name, name);
  }

  HRESULT get_CurrentNativeWindowHandle(HWND* window) noexcept override {
    STANDIN_CALL("Automation.GetWindow");
    *window = m_node->window;
    return S_OK;
  }

  HRESULT get_CurrentBoundingRectangle(RECT* rect) noexcept override {
    STANDIN_CALL("Automation.GetRect");
    *rect = m_node->rect;
    return S_OK;
  }

 private:
  const NodePtr m_node;
};

HRESULT CElementArray::GetElement(int index, IUIAutomationElement** element) noexcept {
  STANDIN_CALL("Automation.GetElement");
  if (static_cast<size_t>(index) >= m_nodes.size()) return E_INVALIDARG;
  MakeObject<CAutomationElement>(m_nodes[index]).CopyTo(element);
  return S_OK;
}

class CTrueCondition final : public CStandIn<IUIAutomationCondition> {};

// All its state is shared, so it serves as its own class object.
class CAutomation final : public CStandIn<IUIAutomation, IClassFactory> {
  using State = CAutomationRegistration::State;

 public:
  explicit CAutomation(std::shared_ptr<State> state) : m_state{std::move(state)} {}

  HRESULT ElementFromHandle(HWND window, IUIAutomationElement** element) noexcept override {
    STANDIN_CALL("Automation.ElementFromHandle");
    const std::scoped_lock lock{m_state->lock};
    const auto tree = m_state->trees.find(window);
    if (tree == m_state->trees.end()) return E_FAIL;
    MakeObject<CAutomationElement>(tree->second).CopyTo(element);
    return S_OK;
  }

  HRESULT CreateTrueCondition(IUIAutomationCondition** condition) noexcept override {
    STANDIN_CALL("Automation.CreateTrueCondition");
    MakeObject<CTrueCondition>().CopyTo(condition);
    return S_OK;
  }

  HRESULT AddAutomationEventHandler(int eventId, IUIAutomationElement* element, TreeScope scope,
                                    IUIAutomationCacheRequest*,
                                    IUIAutomationEventHandler* handler) noexcept override {
    STANDIN_CALL("Automation.AddHandler");
    if (eventId != UIA_Window_WindowClosedEventId || scope != TreeScope_Element) return E_NOTIMPL;
    const std::scoped_lock lock{m_state->lock};
    m_state->subscriptions.push_back(
        {element, handler, static_cast<CAutomationElement*>(element)->Window()});
    return S_OK;
  }

  HRESULT RemoveAutomationEventHandler(int eventId, IUIAutomationElement* element,
                                       IUIAutomationEventHandler* handler) noexcept override {
    if (eventId != UIA_Window_WindowClosedEventId) return E_NOTIMPL;
    const std::scoped_lock lock{m_state->lock};
    std::erase_if(m_state->subscriptions, [&](const State::Subscription& subscription) {
      return subscription.element.Get() == element && subscription.handler.Get() == handler;
    });
    return S_OK;
  }

  HRESULT CreateInstance(IUnknown*, const GUID& iid, void** out) noexcept override {
    *out = nullptr;
    STANDIN_CALL("Automation.Create");
    return QueryInterface(iid, out);
  }

  HRESULT LockServer(BOOL) noexcept override { return S_OK; }

 private:
  const std::shared_ptr<State> m_state;
};

}  // namespace

CAutomationRegistration::CAutomationRegistration()
    : m_state{std::make_shared<State>()},
      m_apartment{CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)} {
  CoRegisterClassObject(CLSID_CUIAutomation, MakeObject<CAutomation>(m_state)->Identity(),
                        CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &m_cookie);
}

CAutomationRegistration::~CAutomationRegistration() {
  CoRevokeClassObject(m_cookie);
  if (SUCCEEDED(m_apartment)) CoUninitialize();
}

void CAutomationRegistration::Describe(AccessibleNode root) {
  const auto tree = std::make_shared<const AccessibleNode>(std::move(root));
  const std::scoped_lock lock{m_state->lock};
  m_state->trees[tree->window] = tree;
}

void CAutomationRegistration::RaiseWindowClosed(HWND window) {
  std::unique_lock lock{m_state->lock};
  const std::vector<State::Subscription> subscriptions = m_state->subscriptions;
  lock.unlock();
  for (const auto& [element, handler, watched] : subscriptions) {
    if (watched == window) {
      handler->HandleAutomationEvent(element.Get(), UIA_Window_WindowClosedEventId);
    }
  }
}

size_t CAutomationRegistration::HandlerCount() const {
  const std::scoped_lock lock{m_state->lock};
  return m_state->subscriptions.size();
}

}  // namespace vo::standin
