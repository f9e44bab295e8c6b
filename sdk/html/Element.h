#pragma once

#include "sdk/Object.h"

inline constexpr GUID IID_IOrvHTMLString = MakeId(0xA10000E0);
inline constexpr GUID IID_IOrvHTMLElement = MakeId(0xA10000E1);

// A text that the engine hands out. It is never null and lives as long as the object.
struct IOrvHTMLString : IOrvBase {
  static constexpr GUID kId = IID_IOrvHTMLString;

  virtual const wchar_t* GetText() noexcept = 0;
};

namespace orvhtml {

// Bits of IElement::GetState and IElement::SetState.
inline constexpr UINT kStateFocus = 0x8;
inline constexpr UINT kStateChecked = 0x40;
inline constexpr UINT kStateTabFocus = 0x20000;  // Focused as by the keyboard: the ring shows.
inline constexpr UINT kStateAll = 0xFFFFFFFF;

enum class ElementBox : UINT {
  kBorderInView = 4,  // The border box, in the client coordinates of the view.
};

// An element of a loaded document, to be used on the thread of its view. Names and selectors are
// ASCII, and attribute names are matched without regard to case. An element may outlive its
// document; its operations then answer E_UNEXPECTED.
struct IElement : IOrvBase {
  static constexpr GUID kId = IID_IOrvHTMLElement;

  // An attribute that is absent answers S_FALSE and null. A field's text is its attribute "value".
  virtual HRESULT GetAttribute(const char* name, IOrvHTMLString** value) noexcept = 0;
  virtual HRESULT GetRect(RECT* rect, ElementBox box) noexcept = 0;
  virtual HRESULT GetState(UINT* state) noexcept = 0;
  virtual HRESULT RemoveAttribute(const char* name) noexcept = 0;
  virtual HRESULT SetAttribute(const char* name, const wchar_t* value) noexcept = 0;
  virtual HRESULT SetAttributeValue(const char* name, const wchar_t* value) noexcept = 0;
  virtual HRESULT SetAttributeInt(const char* name, int value) noexcept = 0;

  // Replace the content by plain text: nothing in it is read as markup.
  virtual HRESULT SetTextUtf8(const char* text, size_t length) noexcept = 0;
  virtual HRESULT SetText(const wchar_t* text, size_t length) noexcept = 0;

  // A bit that stands in both masks is set. No element event is raised.
  virtual HRESULT SetState(UINT set, UINT clear, bool update) noexcept = 0;

  // Replaces the content by the elements that the markup describes.
  virtual HRESULT SetHtmlUtf8(const char* markup, size_t length) noexcept = 0;

  // As IOrvHTMLDocument::FindFirstElement, among the descendants.
  virtual HRESULT FindFirstElement(const char* idOrSelector, IElement** element) noexcept = 0;
};

}  // namespace orvhtml
