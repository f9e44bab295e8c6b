/*
 * Declares the object that stands for one node of a page, both to handlers, as an IElement, and to
 * the test driver, which asks it for IElementInspector.
 */
#pragma once

#include "platform/html/Inspection.h"
#include "platform/html/engine/Document.h"

namespace vo::standin::html {

// ElementOf makes a new one for each lookup, so two elements may stand for the same node and
// comparing their pointers does not compare nodes.
class CElement final : public CStandIn<orvhtml::IElement, IElementInspector> {
 public:
  CElement(CDocument* document, Node node) : m_document{document}, m_node{std::move(node)} {}

  HRESULT GetAttribute(const char* name, IOrvHTMLString** value) noexcept override;
  HRESULT GetRect(RECT* rect, orvhtml::ElementBox box) noexcept override;
  HRESULT GetState(UINT* state) noexcept override;
  HRESULT RemoveAttribute(const char* name) noexcept override;
  HRESULT SetAttribute(const char* name, const wchar_t* value) noexcept override;
  HRESULT SetAttributeValue(const char* name, const wchar_t* value) noexcept override;
  HRESULT SetAttributeInt(const char* name, int value) noexcept override;
  HRESULT SetTextUtf8(const char* text, size_t length) noexcept override;
  HRESULT SetText(const wchar_t* text, size_t length) noexcept override;
  HRESULT SetState(UINT set, UINT clear, bool update) noexcept override;
  HRESULT SetHtmlUtf8(const char* markup, size_t length) noexcept override;
  HRESULT FindFirstElement(const char* idOrSelector, IElement** element) noexcept override;

  HRESULT GetShownText(IOrvHTMLString** text) noexcept override;
  HRESULT GetClickPoint(POINT* point) noexcept override;

 private:
  // Runs the action when the arguments are sound and the document is still there.
  template <class Action>
  HRESULT WithPage(bool argumentsAreSound, Action action);

  // Counted, so an element that is kept also keeps the document object, though not its page, which
  // goes when the document is taken apart.
  ComPtr<CDocument> m_document;
  Node m_node;
};

}  // namespace vo::standin::html
