// The store in which Internet Explorer guards the user's home page and search provider against
// programs. It is only ever read.
#pragma once

#include "browsers/BrowserDefault.h"

namespace vo {

// Whether the current user has such a store.
[[nodiscard]] bool IsIEDefaultsProtected() noexcept;

// Whether the store lists the product's home page, or its search provider, among those that the
// user is not to be asked about again.
[[nodiscard]] bool IsValueInProtectedStore(BrowserDefault which);

}  // namespace vo
