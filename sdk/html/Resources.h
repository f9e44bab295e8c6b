#pragma once

#include "sdk/Object.h"

inline constexpr GUID IID_IOrvHTMLDataSource = MakeId(0xA10000E5);
inline constexpr GUID IID_IOrvHTMLDataRequest = MakeId(0xA10000E6);
inline constexpr GUID IID_IOrvHTMLDataSink = MakeId(0xA10000E7);

// RT_HTML: the resource type of documents, and of the style sheets and images that they name.
inline constexpr WORD kHtmlResourceType = 23;

struct HtmlResourceLocation {
  HMODULE module = nullptr;
  HRSRC resource = nullptr;
};

// Finds a resource among the modules of the engine's client. It is only lent for one call, and so
// is not counted. (<windows.h> renames FindResource, alike for caller and implementer.)
struct IOrvHTMLResourceLocator {
  virtual bool FindResource(const wchar_t* name, const wchar_t* type, WORD language,
                            HtmlResourceLocation* location) noexcept = 0;

 protected:
  ~IOrvHTMLResourceLocator() = default;
};

// The engine's wish for the bytes behind one address.
struct IOrvHTMLDataRequest : IOrvBase {
  static constexpr GUID kId = IID_IOrvHTMLDataRequest;

  // Answers the request with the resource that a "res://NAME" address names. Any other address,
  // such as a file's, answers E_ACCESSDENIED: the client may then serve it through the sink.
  virtual HRESULT LoadResource(const wchar_t* url, WORD type, WORD language,
                               IOrvHTMLResourceLocator* locator) noexcept = 0;
};

// Had from a request by QueryInterface, to answer it with bytes of the client's own.
struct IOrvHTMLDataSink : IOrvBase {
  static constexpr GUID kId = IID_IOrvHTMLDataSink;

  // A buffer, owned by the request, for the client to fill; null when there is no memory.
  virtual BYTE* AllocateData(size_t size) noexcept = 0;
};

// What IOrvHTMLDocumentHandler::LoadData is given as its source.
struct IOrvHTMLDataSource : IOrvBase {
  static constexpr GUID kId = IID_IOrvHTMLDataSource;

  virtual HRESULT GetRequest(IOrvHTMLDataRequest** request) noexcept = 0;
};
