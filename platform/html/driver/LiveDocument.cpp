/*
 * Finds the HTML views of the calling thread by walking its visible windows, and works their
 * documents through real input. Each query asks the view's window for its document anew, so a
 * CLiveDocument holds nothing but a window handle. Reading goes through the element interfaces,
 * while clicks and typing go through the screen and the functions of Desktop.h. Waiting is done
 * either by pumping messages in place, or by a timer that fires inside another message loop.
 */
#include "platform/html/driver/LiveDocument.h"

#include <array>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "platform/html/Inspection.h"
#include "sdk/html/Document.h"
#include "support/Encoding.h"
#include "support/Text.h"

namespace vo::standin {
namespace {

constexpr UINT kPollMilliseconds = 20;

// Goes down the window tree from the top of the Z order, noting a window before its children, so
// the first match in the list is the topmost one. A null parent starts at the top-level windows. A
// window that is skipped takes its children with it.
void CollectViews(HWND parent, std::vector<HWND>& views) {
  for (HWND window = GetTopWindow(parent); window; window = GetWindow(window, GW_HWNDNEXT)) {
    if (!IsWindowVisible(window) ||
        GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) {
      continue;
    }
    std::array<wchar_t, MAX_PATH> className{};
    GetClassNameW(window, className.data(), MAX_PATH);
    if (std::wstring_view{className.data()} == kHtmlViewClass) views.push_back(window);
    CollectViews(window, views);
  }
}

std::optional<CLiveDocument> FindView(const std::function<bool(HWND)>& matches) {
  std::vector<HWND> views;
  CollectViews(nullptr, views);
  for (HWND view : views) {
    if (matches(view)) {
      return CLiveDocument{view};
    }
  }
  return std::nullopt;
}

std::wstring AddressOf(HWND view) {
  std::wstring address(static_cast<size_t>(GetWindowTextLengthW(view)), L'\0');
  GetWindowTextW(view, address.data(), static_cast<int>(address.size()) + 1);
  return address;
}

}  // namespace

std::optional<CLiveDocument> CLiveDocument::Find(std::wstring_view address) {
  // "list.htm#ok" is split into the address "list.htm" and the selector "#ok", which keeps its
  // mark. Without a mark, substr(0, npos) below yields the whole address and no element is asked
  // for.
  const size_t mark = address.find(L'#');
  const std::string element = mark == std::wstring_view::npos ? "" : ToUtf8(address.substr(mark));
  return FindView([&](HWND view) {
    return ContainsNoCase(AddressOf(view), address.substr(0, mark)) &&
           (element.empty() || CLiveDocument{view}.Shows(element.c_str()));
  });
}

CAwaitedDocument CLiveDocument::WaitFor(std::wstring_view address,
                                        std::chrono::milliseconds timeout,
                                        std::source_location caller) {
  // PumpUntil answers only yes or no, so the document is looked up once more after it.
  if (PumpUntil([&] { return Find(address).has_value(); }, timeout)) {
    if (std::optional<CLiveDocument> found = Find(address)) return {found, ""};
  }
  const std::string_view file = caller.file_name();
  // Without a separator in the path, npos + 1 wraps round to 0 and the whole name is kept.
  return {std::nullopt,
          fmt::format("{}:{}: waited {} ms for a document at \"{}\", and none was shown",
                      file.substr(file.find_last_of("/\\") + 1), caller.line(), timeout.count(),
                      ToUtf8(address))};
}

std::optional<CLiveDocument> CLiveDocument::FindShowing(const char* element) {
  return FindView([&](HWND view) { return CLiveDocument{view}.Shows(element); });
}

ComPtr<orvhtml::IElement> CLiveDocument::Element(const char* element) const {
  ComPtr<orvhtml::IElement> found;
  // The answer is not counted, so it must not be released here. A view that has been destroyed
  // answers 0, which leaves the element null.
  const LRESULT document = SendMessageW(m_view, kGetHtmlDocumentMessage, 0, 0);
  if (document != 0) {
    reinterpret_cast<IOrvHTMLDocument*>(document)->FindFirstElement(element, found.Put());
  }
  return found;
}

std::wstring CLiveDocument::Text(const char* element) const {
  const auto inspector = Query<IElementInspector>(Element(element));
  ComPtr<IOrvHTMLString> text;
  return inspector && SUCCEEDED(inspector->GetShownText(text.Put())) ? text->GetText() : L"";
}

std::optional<std::wstring> CLiveDocument::Attribute(const char* element, const char* name) const {
  const auto found = Element(element);
  ComPtr<IOrvHTMLString> value;
  // S_FALSE means that the attribute is missing and the value null, so a test with SUCCEEDED would
  // not do.
  if (!found || found->GetAttribute(name, value.Put()) != S_OK) return std::nullopt;
  return value->GetText();
}

std::optional<RECT> CLiveDocument::ScreenRect(const char* element) const {
  const auto found = Element(element);
  RECT rect{};
  if (!found || FAILED(found->GetRect(&rect, orvhtml::ElementBox::kBorderInView)) ||
      IsRectEmpty(&rect)) {
    return std::nullopt;
  }
  // The rectangle is relative to the view's client area, so it is moved by the screen position of
  // that area's corner.
  POINT origin{};
  ClientToScreen(m_view, &origin);
  OffsetRect(&rect, origin.x, origin.y);
  return rect;
}

bool CLiveDocument::Click(const char* element) const {
  // Works off waiting messages first, such as a change of size, so that the click point comes from
  // the current layout.
  PumpMessages();
  const auto inspector = Query<IElementInspector>(Element(element));
  POINT point{};
  if (!inspector || inspector->GetClickPoint(&point) != S_OK) return false;
  ClientToScreen(m_view, &point);
  if (WindowFromPoint(point) != m_view) return false;
  ClickAt(point);
  return true;
}

bool CLiveDocument::Type(const char* element, std::wstring_view text) const {
  if (!Click(element)) return false;
  // Ctrl+A selects the old text and typing replaces it. An empty text would replace nothing, hence
  // the Backspace.
  PressKey('A', VK_CONTROL);
  if (text.empty()) PressKey(VK_BACK);
  TypeText(text);
  return true;
}

CLiveDocument CAwaitedDocument::value() const {
  if (!has_value()) throw std::runtime_error{m_awaited};
  return **this;
}

CWhenShown::CWhenShown(std::wstring address, std::function<void(const CLiveDocument&)> action)
    : m_address{std::move(address)},
      m_action{std::move(action)},
      m_timerWindow(CreateWindowExW(0, L"Static", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                    nullptr, nullptr)) {
  // The object's address serves as the timer's id, from which OnTimer gets back to the object; it
  // must therefore stay where it is. DispatchMessage calls OnTimer, so the message loop of a modal
  // dialog runs it as well.
  SetTimer(m_timerWindow, reinterpret_cast<UINT_PTR>(this), kPollMilliseconds, OnTimer);
}

// The timer ends with its window, so OnTimer is not called for an object that is gone.
CWhenShown::~CWhenShown() { DestroyWindow(m_timerWindow); }

void CALLBACK CWhenShown::OnTimer(HWND window, UINT /*message*/, UINT_PTR self, DWORD /*time*/) {
  auto& waiter = *reinterpret_cast<CWhenShown*>(self);
  const auto document = CLiveDocument::Find(waiter.m_address);
  if (!document) return;
  // Stopped before the action, which may pump messages itself and would otherwise be started again
  // from within.
  KillTimer(window, self);
  waiter.m_hasRun = true;
  waiter.m_action(*document);
  // Posted, not sent, so that the window closes only after this callback has returned to the
  // message loop.
  if (document->IsOpen()) PostMessageW(document->TopWindow(), WM_CLOSE, 0, 0);
}

}  // namespace vo::standin
