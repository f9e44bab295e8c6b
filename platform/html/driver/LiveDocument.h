#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

#include "platform/html/driver/Desktop.h"
#include "sdk/html/Element.h"
#include "support/ComPtr.h"

namespace vo::standin {

class CAwaitedDocument;

// The document of a visible view of the calling thread, whoever opened it, worked as a user would.
// It holds no reference: once the view has gone, nothing is found in it. Elements are named by id
// or by selector.
class CLiveDocument {
 public:
  explicit CLiveDocument(HWND view) : m_view{view} {}

  // The topmost document whose address contains the text, without regard to case. With
  // "#id" at the end, the document also has to show that element.
  [[nodiscard]] static std::optional<CLiveDocument> Find(std::wstring_view address);
  [[nodiscard]] static CAwaitedDocument WaitFor(
      std::wstring_view address, std::chrono::milliseconds timeout = kPatience,
      std::source_location caller = std::source_location::current());
  // The topmost document that shows the element.
  [[nodiscard]] static std::optional<CLiveDocument> FindShowing(const char* element);

  [[nodiscard]] HWND View() const { return m_view; }
  [[nodiscard]] HWND TopWindow() const { return GetAncestor(m_view, GA_ROOT); }
  [[nodiscard]] bool IsOpen() const { return IsWindowVisible(m_view) != FALSE; }

  [[nodiscard]] ComPtr<orvhtml::IElement> Element(const char* element) const;
  [[nodiscard]] bool Shows(const char* element) const { return ScreenRect(element).has_value(); }
  // Empty for an element that is missing or hidden.
  [[nodiscard]] std::wstring Text(const char* element) const;
  [[nodiscard]] std::optional<std::wstring> Attribute(const char* element, const char* name) const;
  [[nodiscard]] std::optional<RECT> ScreenRect(const char* element) const;

  // False when the element is not shown or another window covers it. A click that opens a modal
  // dialog returns when that has ended: see CWhenShown.
  [[nodiscard]] bool Click(const char* element) const;
  // Clicks a field and types over its text.
  [[nodiscard]] bool Type(const char* element, std::wstring_view text) const;

 private:
  HWND m_view;
};

// What a wait found: an optional document, whose value() on nothing throws an exception that names
// what was awaited, for how long and by whom. A test that meets it fails with that message, and
// the program goes on with the next test.
class CAwaitedDocument : public std::optional<CLiveDocument> {
 public:
  CAwaitedDocument(std::optional<CLiveDocument> found, std::string awaited)
      : std::optional<CLiveDocument>{found}, m_awaited{std::move(awaited)} {}

  [[nodiscard]] CLiveDocument value() const;

 private:
  std::string m_awaited;
};

// Runs an action once, from inside whichever message loop is running, as soon as a document with
// the address is visible. Made before the call that opens a modal dialog, it operates that dialog.
// A window that the action leaves open is asked to close, so that a failed step does not hang.
class CWhenShown {
 public:
  CWhenShown(std::wstring address, std::function<void(const CLiveDocument&)> action);
  CWhenShown(const CWhenShown&) = delete;
  CWhenShown& operator=(const CWhenShown&) = delete;
  ~CWhenShown();

  [[nodiscard]] bool HasRun() const { return m_hasRun; }

 private:
  static void CALLBACK OnTimer(HWND window, UINT message, UINT_PTR self, DWORD time);

  std::wstring m_address;
  std::function<void(const CLiveDocument&)> m_action;
  HWND m_timerWindow;
  bool m_hasRun = false;
};

}  // namespace vo::standin
