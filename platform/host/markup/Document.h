#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/markup/Node.h"
#include "sdk/base/Locks.h"

namespace vo::standin {

// Whatever draws a document.
struct DocumentObserver {
  virtual void OnAttributeChanged(const Node& element, std::wstring_view name) = 0;
  virtual void OnContentChanged(const Node& element) = 0;
  [[nodiscard]] virtual RECT ScreenRect(const Node& element) = 0;

 protected:
  ~DocumentObserver() = default;
};

// A page or a toolbar. Every change goes through it, so that it reaches the view if there is one.
class CDocument {
 public:
  // The modules are those in which the style sheets and images that it names are looked for.
  explicit CDocument(std::wstring_view markup, std::vector<HMODULE> modules = {});

  [[nodiscard]] const std::vector<HMODULE>& Modules() const noexcept { return m_modules; }
  void AddModule(HMODULE module);
  [[nodiscard]] std::wstring Markup() const;

  // Each is null when there is no such element.
  [[nodiscard]] NodePtr FindById(std::wstring_view id) const noexcept;
  [[nodiscard]] NodePtr FindBySerial(uint64_t serial) const noexcept;
  [[nodiscard]] NodePtr FindByTag(std::wstring_view tag) const noexcept;
  [[nodiscard]] std::vector<NodePtr> FindAllByTag(std::wstring_view tag) const;

  // By id. Nothing when the element, or its attribute, is missing.
  [[nodiscard]] std::optional<std::wstring> Attribute(std::wstring_view id,
                                                      std::wstring_view name) const;
  [[nodiscard]] std::optional<std::wstring> Text(std::wstring_view id) const;

  // As the host's interfaces give an attribute: S_FALSE and null when it is missing.
  HRESULT CopyAttribute(const Node& element, std::wstring_view name, BSTR* value) const noexcept;

  void SetAttribute(Node& element, std::wstring_view name, std::wstring_view value);
  void SetText(const NodePtr& element, std::wstring_view text);
  void SetHtml(const NodePtr& element, std::wstring_view markup);

  // Without a view, any element that is not hidden has the same, made-up rectangle.
  [[nodiscard]] RECT ScreenRect(const Node& element) const;

  void SetObserver(DocumentObserver* observer) noexcept { m_observer = observer; }

 private:
  const NodePtr m_root;
  std::vector<HMODULE> m_modules;
  qk::CCriticalSection m_lock;
  DocumentObserver* m_observer = nullptr;
};

// The text of an HTML resource; nothing when the module lacks it.
[[nodiscard]] std::optional<std::wstring> LoadMarkup(HMODULE module, std::wstring_view name);

}  // namespace vo::standin
