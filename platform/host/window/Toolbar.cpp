/*
 * Builds the toolbar as one document with a slot per control and fills the slots from the
 * controls' resources. RegisterControl and UnregisterControl change the map and queue the
 * control's id; OnStateChanged then calls Load, which fills or empties the slot by what the map
 * holds at that moment. Raise goes the other way, from an element to the control whose slot
 * encloses it. The map is guarded by m_lock, and the controls are called after it has been let go,
 * since they may call back into the toolbar.
 */
#include "platform/host/window/Toolbar.h"

#include <algorithm>
#include <stdexcept>

#include "platform/host/Answers.h"
#include "support/DataCollections.h"
#include "support/Encoding.h"
#include "support/Format.h"

namespace vo::standin {
namespace {

constexpr std::wstring_view kProductStyleSheet = L"res://product.css";

// The slots' ids end in the control ids. Chrome keeps its buttons at the right.
constexpr std::wstring_view kSkeleton =
    LR"(<html><head>
<link rel="stylesheet" href="res://product.css">
<style>.slot { display: flex; flex: none; align-items: center; }</style></head>
<body class="toolbar">%1<div class="slot" id="slot-12" control="12"></div>
<div class="slot" id="slot-11" control="11"></div>%2<div class="slot" id="slot-13" control="13"></div>
<div class="slot" id="slot-106" control="106"></div></body></html>)";

// The spacer fills %1, before all the slots, for Chrome, and %2 for the others, where it parts
// slots 12 and 11 from 13 and 106. The slot ids must match the format in SlotOf, and the control
// attributes are what Raise parses.
std::wstring SkeletonFor(BrowserType type) {
  constexpr std::wstring_view kSpace = LR"(<div class="grow"></div>)";
  return type == kBrowserTypeChrome ? FillTemplate(kSkeleton, {kSpace, L""})
                                    : FillTemplate(kSkeleton, {L"", kSpace});
}

// Whatever is neither Chrome nor Firefox counts as IE.
ToolbarBrowserKind KindOf(BrowserType type) {
  if (type == kBrowserTypeChrome) return kToolbarKindChrome;
  return type == kBrowserTypeFirefox ? kToolbarKindFirefox : kToolbarKindIE;
}

// The styles of a control's document, but for the sheet that the toolbar has already, and its body.
std::wstring SlotMarkupOf(const CDocument& document) {
  // Links come first, then styles, then the content of the body, whatever their order in the
  // document. Without a body the styles alone are returned.
  std::wstring markup;
  for (const NodePtr& link : document.FindAllByTag(L"link")) {
    if (!EqualsNoCase(AttributeOf(*link, L"href"), kProductStyleSheet))
      markup += OuterMarkup(*link);
  }
  for (const NodePtr& style : document.FindAllByTag(L"style")) markup += OuterMarkup(*style);
  const NodePtr body = document.FindByTag(L"body");
  return body ? markup + InnerMarkup(*body) : markup;
}

// Shares ownership of the document, so an element that the library still holds stays usable after
// the toolbar is gone.
class CToolbarElement final : public CStandIn<IToolbarElement> {
 public:
  CToolbarElement(std::shared_ptr<CDocument> document, NodePtr node) noexcept
      : m_document{std::move(document)}, m_node{std::move(node)} {}

  HRESULT SetText(const wchar_t* text) noexcept override {
    STANDIN_CALL("host.SetToolbarText");
    return Attempt([&] { m_document->SetText(m_node, ViewOf(text)); });
  }

  HRESULT GetAttribute(const wchar_t* name, BSTR* value) noexcept override {
    STANDIN_CALL("host.GetToolbarAttribute");
    return m_document->CopyAttribute(*m_node, ViewOf(name), value);
  }

  HRESULT SetAttribute(const wchar_t* name, const wchar_t* value) noexcept override {
    STANDIN_CALL("host.SetToolbarAttribute");
    return Attempt([&] { m_document->SetAttribute(*m_node, ViewOf(name), ViewOf(value)); });
  }

  HRESULT Refresh() noexcept override { return probe::Call("host.RefreshToolbarElement"); }

  HRESULT GetRect(RECT* rect) noexcept override {
    return Answer("host.GetToolbarElementRect", m_document->ScreenRect(*m_node), rect);
  }

  HRESULT GetValue(BSTR* value) noexcept override {
    const HRESULT result = GetAttribute(L"value", value);
    // S_FALSE from GetAttribute becomes an empty string here, while errors are passed on.
    return result == S_FALSE ? CopyToBstr(L"", value) : result;
  }

  HRESULT SetValue(const wchar_t* value) noexcept override { return SetAttribute(L"value", value); }

 private:
  const std::shared_ptr<CDocument> m_document;
  const NodePtr m_node;
};

class CKeyEvent final : public CStandIn<IHtmlKeyEvent> {
 public:
  explicit CKeyEvent(KeyStroke stroke) noexcept : m_stroke{stroke} {}

  HRESULT GetKeyCode(uint32_t* key) noexcept override { return Answer(kRead, m_stroke.key, key); }
  HRESULT IsKeyDown(bool* down) noexcept override { return Answer(kRead, m_stroke.down, down); }
  HRESULT GetAuxFlag(bool* flag) noexcept override { return Answer(kRead, m_stroke.auxFlag, flag); }

 private:
  static constexpr const char* kRead = "host.ReadKeyEvent";
  const KeyStroke m_stroke;
};

}  // namespace

// The skeleton depends on the profile's browser, so m_context must stay declared before
// m_document.
CToolbar::CToolbar(std::shared_ptr<HostContext> context)
    : m_context{std::move(context)},
      m_document{std::make_shared<CDocument>(SkeletonFor(m_context->profile.type))} {}

bool CToolbar::HasControl(ToolbarControlId id) const { return static_cast<bool>(ControlWith(id)); }

bool CToolbar::Raise(ToolbarEventCode code, std::wstring_view elementId, IOrvBase* data) {
  const NodePtr node = m_document->FindById(elementId);
  // The element may lie deep within a control's markup. The search goes outwards to the node with
  // a control attribute, so an element in slot-11 leads to control 11.
  const NodePtr slot =
      FindEnclosing(node, [](const Node& each) { return FindAttribute(each, L"control"); });
  if (!slot) throw std::invalid_argument{"the toolbar has no element " + ToUtf8(elementId)};

  const auto id = static_cast<ToolbarControlId>(std::stoul(*FindAttribute(*slot, L"control")));
  bool handled = false;
  // The ComPtr keeps the control alive even if it unregisters itself in the handler. A slot
  // without a control leaves the event unhandled.
  if (const ComPtr<IUICtrl> control = ControlWith(id)) {
    const auto element = MakeObject<CToolbarElement>(m_document, node);
    control->OnElementEvent(code, std::wstring{elementId}.c_str(), element.Get(), data, &handled);
  }
  return handled;
}

bool CToolbar::RaiseKey(std::wstring_view elementId, KeyStroke stroke) {
  // The temporary key event lives until Raise has returned, so the control can read it throughout
  // the call.
  return Raise(kToolbarKey, elementId, MakeObject<CKeyEvent>(stroke).Get());
}

void CToolbar::SendExtensionMessage(const std::wstring& name, const std::wstring& text) {
  const ComPtr<IUICtrl> control = ControlWith(kControlShoppingGuarantee);
  const ComPtr<IQkDataCollection2> message = qk::CreateDataCollection();
  if (!control || !message) return;
  message->SetString(kToolbarMessageNameItem, name.c_str());
  message->SetString(kToolbarMessageTextItem, text.c_str());
  bool handled = false;
  // The message belongs to no element, hence the empty id and the null element. Whether it was
  // handled is not reported.
  control->OnElementEvent(kToolbarMessage, L"", nullptr, message.Get(), &handled);
}

void CToolbar::ReloadDocuments() {
  ReleaseDocuments(false);
  // Loads at once, not through the queue. The loop runs over a copy of the map, so a control may
  // register or unregister meanwhile; Load looks the id up again and empties the slot of one that
  // has gone.
  for (const auto& [id, control] : CurrentControls()) Load(id);
}

void CToolbar::ReleaseDocuments(bool closing) {
  for (const auto& [id, control] : CurrentControls()) control->OnDocumentRelease(closing);
}

size_t CToolbar::DropControls() {
  // Declared before the lock and so destroyed after it: the references are released with the mutex
  // free, and a control that calls back while it is destroyed does not block on it. The slots keep
  // their markup.
  Controls dropped;
  const std::scoped_lock lock{m_lock};
  dropped.swap(m_controls);
  return dropped.size();
}

HRESULT CToolbar::GetElement(const wchar_t* id, IToolbarElement** element) noexcept {
  STANDIN_CALL("host.GetToolbarElement");
  *element = nullptr;
  const NodePtr node = m_document->FindById(ViewOf(id));
  if (!node) return E_FAIL;
  return Attempt([&] { MakeObject<CToolbarElement>(m_document, node).CopyTo(element); });
}

HRESULT CToolbar::RegisterControl(ToolbarControlId id, IUICtrl* control) noexcept {
  STANDIN_CALL("host.RegisterControl");
  return Attempt([&] {
    const std::scoped_lock lock{m_lock};
    // Refuses a null control, an id without a slot in the skeleton, and an id that is already
    // taken.
    if (!control || !SlotOf(id) || m_controls.contains(id)) return E_INVALIDARG;
    // Queued before the control is stored, so if queuing throws, nothing is registered. If storing
    // throws, the queued Load finds no control and just empties the slot.
    m_context->states->Enqueue(this, static_cast<StateId>(id));
    m_controls[id] = control;
    return S_OK;
  });
}

HRESULT CToolbar::UnregisterControl(IUICtrl* control) noexcept {
  STANDIN_CALL("host.UnregisterControl");
  // Must stay ahead of the lock, so that the reference in the extracted node is released after the
  // mutex is free.
  Controls::node_type leaving;
  const std::scoped_lock lock{m_lock};
  const auto found = std::ranges::find_if(
      m_controls, [&](const auto& entry) { return entry.second.Get() == control; });
  if (found == m_controls.end()) return E_INVALIDARG;
  leaving = m_controls.extract(found);
  // The same id is queued as on registration. Load no longer finds the control and clears its
  // slot.
  return Attempt([&] { m_context->states->Enqueue(this, static_cast<StateId>(leaving.key())); });
}

HRESULT CToolbar::SetToolbarName(const wchar_t* name) noexcept {
  STANDIN_CALL("host.SetToolbarName");
  probe::Record("host.ToolbarName", ViewOf(name));
  return S_OK;
}

HRESULT CToolbar::SetControlText(IUICtrl*, const wchar_t* text) noexcept {
  STANDIN_CALL("host.SetControlText");
  probe::Record("host.ControlText", ViewOf(text));
  return S_OK;
}

HRESULT CToolbar::GetFormFactor(ToolbarFormFactor* formFactor) noexcept {
  const bool isFirefox = m_context->profile.type == kBrowserTypeFirefox;
  return Answer("host.GetFormFactor", isFirefox ? kFormFactorXul : kFormFactorHtml, formFactor);
}

HRESULT CToolbar::GetRect(RECT* rect) noexcept {
  return Answer("host.GetToolbarRect", m_document->ScreenRect(*m_document->FindByTag(L"body")),
                rect);
}

HRESULT CToolbar::Update() noexcept { return probe::Call("host.UpdateToolbar"); }

HRESULT CToolbar::OnStateChanged(StateId controlId, StateData) noexcept {
  return Attempt([&] { Load(static_cast<ToolbarControlId>(controlId)); });
}

// A copy with references of its own, so callers can loop and call controls without holding the
// lock.
CToolbar::Controls CToolbar::CurrentControls() const {
  const std::scoped_lock lock{m_lock};
  return m_controls;
}

ComPtr<IUICtrl> CToolbar::ControlWith(ToolbarControlId id) const {
  const std::scoped_lock lock{m_lock};
  const auto found = m_controls.find(id);
  return found == m_controls.end() ? nullptr : found->second;
}

NodePtr CToolbar::SlotOf(ToolbarControlId id) const {
  return m_document->FindById(Format(L"slot-{}", static_cast<uint32_t>(id)));
}

std::wstring CToolbar::FetchMarkup(IUICtrl& control) {
  HMODULE resources = nullptr;
  HMODULE own = nullptr;
  Bstr name;
  Bstr secondName;
  // A control that fails to name its documents yields empty markup, which Load treats like a
  // missing control.
  if (FAILED(control.GetDocuments(KindOf(m_context->profile.type), &resources, &own, name.Put(),
                                  secondName.Put()))) {
    return {};
  }
  m_document->AddModule(resources);
  m_document->AddModule(own);
  // Just the first document, from the first module, is loaded; the second name is asked for but
  // not used. A resource that cannot be found counts as empty text.
  return SlotMarkupOf(CDocument{LoadMarkup(resources, name.View()).value_or(L"")});
}

void CToolbar::Load(ToolbarControlId id) {
  const ComPtr<IUICtrl> control = ControlWith(id);
  const std::wstring markup = control ? FetchMarkup(*control) : L"";
  // The markup goes in first, so that the layout listener and then the control's
  // OnDocumentComplete find the new elements in the document.
  m_document->SetHtml(SlotOf(id), markup);
  if (m_onLayoutChanged) m_onLayoutChanged();
  // Markup that is not empty implies a control, so the pointer needs no test here. After an
  // emptied slot there is no completion call.
  if (!markup.empty()) control->OnDocumentComplete();
}

}  // namespace vo::standin
