// Writing an RGBA picture (rows from the top) to a PNG file.
#pragma once

#include <filesystem>

#include "engine/render/Draw2D.h"

namespace Velmora::Render {

// Throws std::runtime_error naming the file when the picture is empty or cannot be written.
void WritePng(const Image2D& image, const std::filesystem::path& path);

}  // namespace Velmora::Render
