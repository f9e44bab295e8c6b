#pragma once

#include <cstdint>

namespace vo::bench {

// The bytes that are allocated on all the heaps of the process: the library's, and the stand-ins'
// too. Throws when a heap cannot be walked.
[[nodiscard]] int64_t HeapInUse();

}  // namespace vo::bench
