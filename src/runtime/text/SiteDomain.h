#pragma once

#include <string>
#include <string_view>

namespace vo {

// The host as the user knows the site: without its first label, and without a "www". A host of two
// labels, or of three that end in a country's two letters, keeps them all. This is not the
// public-suffix rule, so it is for showing and for lists of our own, never for a matter of trust.
[[nodiscard]] std::wstring ReduceToSiteDomain(std::wstring_view host);

}  // namespace vo
