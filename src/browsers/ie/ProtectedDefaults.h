// The store in which Internet Explorer guards the user's home page and search provider against
// programs. It is only ever read.
#pragma once

namespace vo {

enum class ProtectedDefault { kHomePage, kSearchProvider };

// Whether the current user has such a store.
[[nodiscard]] bool IsIEDefaultsProtected() noexcept;

// Whether the store lists the product's home page, or its search provider, among those that the
// user is not to be asked about again.
[[nodiscard]] bool IsValueInProtectedStore(ProtectedDefault which);

}  // namespace vo
