#include "support/Format.h"

namespace vo {

std::wstring FormatArguments(fmt::wstring_view pattern, fmt::wformat_args arguments) {
  return fmt::vformat(pattern, arguments);
}

}  // namespace vo
