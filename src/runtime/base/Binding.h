#pragma once

namespace vo {

// Binds every import of qkBase.dll at once and tells it which installation this is. Nothing may
// call the base library before, nor at all when the answer is false: it is missing, or lacks a
// function.
[[nodiscard]] bool PreloadBaseLibrary() noexcept;

}  // namespace vo
