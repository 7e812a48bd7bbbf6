/*
 * Writes a picture to a PNG file in two steps: Encode has SDL_image write into a memory Buffer
 * through a custom stream, then WriteFile sends the bytes to disk with system calls. WritePng
 * checks the picture's size first, because Encode takes the pixel array's length on faith.
 * Failures leave as exceptions made by CannotWrite, which names the path.
 */
#include "engine/render/Png.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace Velmora::Render {

namespace {

std::runtime_error CannotWrite(const std::filesystem::path& path, const std::string& reason) {
    return std::runtime_error("cannot write '" + path.string() + "': " + reason);
}

// The encoder's output, kept in memory so that every write to the file is ours to check: SDL's
// file stream reports neither a failed flush nor a failed close.
struct Buffer {
    std::vector<uint8_t> Bytes;
    size_t Position = 0;

    static Buffer& Of(SDL_RWops* stream) { return *static_cast<Buffer*>(stream->hidden.unknown.data1); }

    static Sint64 Size(SDL_RWops* stream) { return Sint64(Of(stream).Bytes.size()); }
    static Sint64 Seek(SDL_RWops* stream, Sint64 offset, int whence) {
        Buffer& buffer = Of(stream);
        const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Sint64(buffer.Position) : Sint64(buffer.Bytes.size());
        // A position past the end is allowed; the next write fills the gap with zeros.
        if (base + offset < 0) return SDL_SetError("seek before the start of the picture");
        buffer.Position = size_t(base + offset);
        return Sint64(buffer.Position);
    }
    static size_t Read(SDL_RWops*, void*, size_t, size_t) { return 0; }
    static size_t Write(SDL_RWops* stream, const void* data, size_t size, size_t count) {
        Buffer& buffer = Of(stream);
        const size_t bytes = size * count;
        // Grows only when the write runs past the end, so a write after seeking back replaces
        // bytes in place.
        if (buffer.Bytes.size() < buffer.Position + bytes) buffer.Bytes.resize(buffer.Position + bytes);
        std::memcpy(buffer.Bytes.data() + buffer.Position, data, bytes);
        buffer.Position += bytes;
        return count;
    }
    // Frees the stream object only; the bytes belong to the Buffer and outlive it.
    static int Close(SDL_RWops* stream) {
        SDL_FreeRW(stream);
        return 0;
    }
};

std::vector<uint8_t> Encode(const Image2D& image, const std::filesystem::path& path) {
    // The surface borrows the pixels instead of copying them, so the image must outlive it. Rows
    // are Width * 4 bytes apart, with no padding.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.Pixels.data()), image.Width,
                                                              image.Height, 32, image.Width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw CannotWrite(path, SDL_GetError());
    Buffer buffer;
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) {
        SDL_FreeSurface(surface);
        throw CannotWrite(path, SDL_GetError());
    }
    stream->size = Buffer::Size;
    stream->seek = Buffer::Seek;
    stream->read = Buffer::Read;
    stream->write = Buffer::Write;
    stream->close = Buffer::Close;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &buffer;
    // The final 1 makes SDL_image close the stream, which frees it through Buffer::Close, so it is
    // not freed here.
    const int result = IMG_SavePNG_RW(surface, stream, 1);
    SDL_FreeSurface(surface);
    if (result != 0) throw CannotWrite(path, IMG_GetError());
    return std::move(buffer.Bytes);
}

std::string SystemReason(int error) { return std::strerror(error); }

void WriteFile(const std::vector<uint8_t>& bytes, const std::filesystem::path& path) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) throw CannotWrite(path, SystemReason(errno));
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(file, bytes.data() + done, bytes.size() - done);
        // A signal interrupted the call before anything was written, so the same bytes are tried
        // again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A write that returns 0 sets no errno, so it is reported as a full disk. The error is
            // saved before close can change it.
            const int error = written < 0 ? errno : ENOSPC;
            ::close(file);
            throw CannotWrite(path, SystemReason(error));
        }
        done += size_t(written);
    }
    // Some file systems report a failed write only here.
    if (::close(file) != 0) throw CannotWrite(path, SystemReason(errno));
}

}  // namespace

void WritePng(const Image2D& image, const std::filesystem::path& path) {
    // A 2 by 3 picture must hold exactly 24 bytes.
    if (image.Width <= 0 || image.Height <= 0 || image.Pixels.size() != size_t(image.Width) * size_t(image.Height) * 4)
        throw CannotWrite(path, "there is no picture to write");
    // Encoding finishes before the file is opened and truncated, so a failed encode leaves an
    // existing file as it was.
    WriteFile(Encode(image, path), path);
}

}  // namespace Velmora::Render
