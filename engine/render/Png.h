// Writing an RGBA picture (rows from the top) to a PNG file.
#pragma once

#include <filesystem>

#include "engine/render/Draw2D.h"

namespace Velmora::Render {

// Throws std::runtime_error naming the file when the picture is empty or any part of writing it
// fails (opening, each write, the close), with the system's reason ("No space left on device").
// A failure may leave a partial file behind.
void WritePng(const Image2D& image, const std::filesystem::path& path);

}  // namespace Velmora::Render
