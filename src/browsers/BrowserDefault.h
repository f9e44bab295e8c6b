#pragma once

namespace vo {

// The two settings of a browser that the product offers to take over.
enum class BrowserDefault { kSearchProvider, kHomePage };

}  // namespace vo
