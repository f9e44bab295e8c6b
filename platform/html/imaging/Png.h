#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/html/imaging/Surface.h"

namespace vo::standin {

[[nodiscard]] std::optional<CSurface> DecodePng(std::string_view bytes);

// The picture is saved opaque, because GDI leaves no alpha where it draws.
[[nodiscard]] bool SavePng(const CSurface& picture, const std::filesystem::path& file);

}  // namespace vo::standin
