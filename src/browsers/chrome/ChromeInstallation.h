#pragma once

namespace vo {

// Whether Chrome's program is in one of its usual places, or where its uninstall entry says.
[[nodiscard]] bool IsChromeInstalled();

}  // namespace vo
