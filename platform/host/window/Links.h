#pragma once

#include <optional>
#include <string>

#include "platform/host/markup/Node.h"

namespace vo::standin {

inline constexpr wchar_t kBackLink[] = L"javascript:history.back()";
inline constexpr wchar_t kHomeLink[] = L"about:home";

struct Link {
  std::wstring url;
  bool newWindow = false;
};

// Where pressing the element leads. Of scripts it knows only kBackLink and an "onclick" that calls
// window.open; a button in a form sends the form's named fields.
[[nodiscard]] std::optional<Link> LinkOf(const NodePtr& element);

}  // namespace vo::standin
