#include "htmlui/guide/SettingsBubble.h"

#include <oleacc.h>

#include <algorithm>
#include <vector>

#include "htmlui/WindowQueries.h"
#include "runtime/Failure.h"
#include "support/Bstr.h"
#include "support/ScopeExit.h"

namespace vo {
namespace {

constexpr wchar_t kChromeWindowClass[] = L"Chrome_WidgetWin_1";
constexpr size_t kFewestParts = 11;
constexpr size_t kMostParts = 17;
// A question mark may be followed by one more character, such as a mark of writing direction.
constexpr size_t kQuestionTail = 2;

bool HasBubbleSize(size_t parts) noexcept { return parts >= kFewestParts && parts <= kMostParts; }

// 0, which is no role, when it cannot be read.
LONG RoleOf(IUIAutomationElement& element) noexcept {
  VARIANT role{};
  const ScopeExit clear{[&] { VariantClear(&role); }};
  TRACE_IF_FAILED(element.GetCurrentPropertyValue(UIA_LegacyIAccessibleRolePropertyId, &role));
  return role.vt == VT_I4 ? role.lVal : 0;
}

AccessiblePart ReadPart(IUIAutomationElement& element) {
  const LONG role = RoleOf(element);
  Bstr name;
  if (role == ROLE_SYSTEM_STATICTEXT) TRACE_IF_FAILED(element.get_CurrentName(name.Put()));
  return {role, name.Text()};
}

bool IsContainer(IUIAutomationElement& element) noexcept {
  const LONG role = RoleOf(element);
  return role == ROLE_SYSTEM_CLIENT || role == ROLE_SYSTEM_PANE || role == ROLE_SYSTEM_DIALOG;
}

// An element and all that is below it.
class CSubtree {
 public:
  HRESULT Read(IUIAutomationElement& top, IUIAutomationCondition* all) noexcept {
    RETURN_IF_FAILED(top.FindAll(TreeScope_Subtree, all, m_elements.Put()));
    if (m_elements) RETURN_IF_FAILED(m_elements->get_Length(&m_size));
    return S_OK;
  }

  [[nodiscard]] int Size() const noexcept { return m_size; }

  // Empty for an element that has gone since.
  [[nodiscard]] ComPtr<IUIAutomationElement> At(int index) const noexcept {
    ComPtr<IUIAutomationElement> element;
    TRACE_IF_FAILED(m_elements->GetElement(index, element.Put()));
    return element;
  }

 private:
  ComPtr<IUIAutomationElementArray> m_elements;
  int m_size = 0;
};

bool IsBubble(const CSubtree& subtree) {
  // Each read is a call into Chrome, and a whole window has thousands of parts.
  if (!HasBubbleSize(subtree.Size())) return false;
  std::vector<AccessiblePart> parts(subtree.Size());
  for (int i = 0; i < subtree.Size(); ++i) {
    if (const auto element = subtree.At(i)) parts[i] = ReadPart(*element);
  }
  return LooksLikeSettingsBubble(parts);
}

// Leaves the bubble's element empty when there is none.
HRESULT Search(HWND browserWindow, SettingsBubble& bubble) {
  ComPtr<IUIAutomationElement> root;
  ComPtr<IUIAutomationCondition> all;
  RETURN_IF_FAILED(CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER,
                                    IUIAutomation::kId, bubble.automation.PutVoid()));
  RETURN_IF_FAILED(bubble.automation->ElementFromHandle(browserWindow, root.Put()));
  RETURN_IF_FAILED(bubble.automation->CreateTrueCondition(all.Put()));
  RETURN_HR_IF(E_FAIL, !root || !all);

  CSubtree window;
  RETURN_IF_FAILED(window.Read(*root, all.Get()));
  for (int i = 0; i < window.Size(); ++i) {
    const ComPtr<IUIAutomationElement> element = window.At(i);
    if (!element || FAILED(TRACE_IF_FAILED(element->get_CurrentBoundingRectangle(&bubble.rect))) ||
        Width(bubble.rect) <= 0 || !IsContainer(*element)) {
      continue;
    }
    CSubtree candidate;
    RETURN_IF_FAILED(candidate.Read(*element, all.Get()));
    if (IsBubble(candidate)) {
      bubble.element = element;
      RETURN_HR(element->get_CurrentNativeWindowHandle(&bubble.window));
    }
  }
  return S_OK;
}

}  // namespace

bool LooksLikeSettingsBubble(std::span<const AccessiblePart> parts) noexcept {
  const auto count = [&](LONG role) {
    return std::ranges::count(parts, role, &AccessiblePart::role);
  };
  const auto heading = std::ranges::find_if(parts, [](const AccessiblePart& part) {
    return part.role == ROLE_SYSTEM_STATICTEXT && part.name.size() > kQuestionTail;
  });
  const bool asks =
      heading != parts.end() &&
      heading->name.find(L'?', heading->name.size() - kQuestionTail) != std::wstring::npos;
  return HasBubbleSize(parts.size()) && asks && count(ROLE_SYSTEM_LINK) == 1 &&
         count(ROLE_SYSTEM_PUSHBUTTON) == 2;
}

std::optional<SettingsBubble> FindSettingsBubble() {
  // While a bubble is open it is the topmost window of Chrome's class, and the browser owns it.
  HWND topmost = FindWindowW(kChromeWindowClass, nullptr);
  if (!topmost) TraceError(L"Chrome has no window");
  HWND browserWindow = topmost ? GetWindow(topmost, GW_OWNER) : nullptr;

  SettingsBubble bubble{};
  if (!browserWindow || FAILED(Search(browserWindow, bubble)) || !bubble.element) {
    return std::nullopt;
  }
  return bubble;
}

}  // namespace vo
