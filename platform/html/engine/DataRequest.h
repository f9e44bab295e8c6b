#pragma once

#include <string>

#include "sdk/html/Document.h"

namespace vo::standin::html {

// Asks a handler for the bytes behind an address, and tells it how that went.
[[nodiscard]] HRESULT RequestData(IOrvHTMLDocumentHandler& handler, const std::wstring& url,
                                  std::string& bytes);

}  // namespace vo::standin::html
