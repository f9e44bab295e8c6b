// The web addresses of the product and of its partners.
#pragma once

namespace vo {}  // namespace vo
