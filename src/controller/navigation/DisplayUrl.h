#pragma once

#include <string>

#include "controller/instance/WindowServices.h"
#include "controller/navigation/UriParser.h"

namespace vo {

// Spells an address as the browser's own address bar does. Only Internet Explorer, from version 7
// on, has a form of its own.
class CDisplayUrlMaker {
 public:
  explicit CDisplayUrlMaker(const CWindowServices& window) noexcept : m_window{window} {}

  // The address as it stands when there is no other form to be had.
  [[nodiscard]] std::wstring GetDisplayUrl(const std::wstring& url);

 private:
  const CWindowServices& m_window;
  CUriParser m_parser;
};

}  // namespace vo
