/*
 * Parses JSON text through nlohmann's SAX interface into a DOM while enforcing the limits on size,
 * depth and duplicate keys. ReadFile checks the size on disk, loads the bytes and hands them to
 * Parse, which drives a BoundedBuilder. A handler that returns false stops the parser at once, and
 * the builder's Problem then becomes the text of the AssetError.
 */
#include "engine/scene/JsonReader.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "engine/scene/AssetError.h"

namespace Velmora::Scenes {

namespace {

using json = nlohmann::json;

// Builds the document like nlohmann's own DOM parser, and stops at the first key seen twice in
// one object or at a container nested too deep.
class BoundedBuilder {
public:
    json Root;
    std::string Problem;

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(json::number_integer_t value) { return Put(value); }
    bool number_unsigned(json::number_unsigned_t value) { return Put(value); }
    bool number_float(json::number_float_t value, const json::string_t&) { return Put(value); }
    bool string(json::string_t& value) { return Put(std::move(value)); }
    // JSON text holds no binary values, but the SAX interface requires this handler.
    bool binary(json::binary_t& value) { return Put(json::binary(std::move(value))); }
    bool start_object(size_t) { return Open(json::object()); }
    bool start_array(size_t) { return Open(json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(json::string_t& key) {
        // Checked when the key arrives, before its value is parsed, so the earlier value is never
        // overwritten.
        if (_stack.back()->contains(key)) return Fail("duplicate key '" + key + "'");
        _key = std::move(key);
        return true;
    }
    bool parse_error(size_t, const std::string&, const json::exception& error) {
        // Drop nlohmann's "[json.exception.parse_error.101] " tag; the rest says where and what.
        std::string text = error.what();
        if (const size_t tag = text.find("] "); text.starts_with("[json.exception") && tag != std::string::npos)
            text.erase(0, tag + 2);
        return Fail("malformed JSON: " + text);
    }

private:
    // Stores a value in the innermost open container, or as the root when none is open, and
    // returns its address there. In an object it goes under the last key seen, which is used up
    // before a nested object can replace it.
    json* Place(json value) {
        if (_stack.empty()) {
            Root = std::move(value);
            return &Root;
        }
        json& parent = *_stack.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        return &(parent[_key] = std::move(value));
    }
    bool Put(json value) {
        Place(std::move(value));
        return true;
    }
    bool Open(json container) {
        // The stack holds one entry per open container, so 64 may be open at once and the 65th is
        // refused.
        if (_stack.size() >= JsonReader::MaxDepth)
            return Fail("nesting deeper than " + std::to_string(JsonReader::MaxDepth) + " levels");
        // Pointers into the tree stay valid because a parent receives no further element while one
        // of its children is open.
        _stack.push_back(Place(std::move(container)));
        return true;
    }
    bool Close() {
        _stack.pop_back();
        return true;
    }
    bool Fail(std::string problem) {
        // The first problem wins.
        if (Problem.empty()) Problem = std::move(problem);
        return false;
    }

    std::vector<json*> _stack;
    std::string _key;
};

}  // namespace

json JsonReader::Parse(std::string_view text, const std::string& label) {
    if (text.size() > MaxFileSize) throw AssetError({.File = label}, "larger than 16 MiB");
    BoundedBuilder builder;
    if (!json::sax_parse(text, &builder) || !builder.Problem.empty())
        throw AssetError({.File = label}, builder.Problem.empty() ? "malformed JSON" : builder.Problem);
    return std::move(builder.Root);
}

json JsonReader::ReadFile(const std::filesystem::path& file, const std::string& label) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) throw AssetError({.File = label}, "cannot be read: " + error.message());
    // Refused by its size on disk, before any memory is taken for the text.
    if (size > MaxFileSize) throw AssetError({.File = label}, "larger than 16 MiB (" + std::to_string(size) + " bytes)");
    std::ifstream in(file, std::ios::binary);
    std::string text;
    text.resize(size_t(size));
    // Also fails when the file could not be opened or has become shorter since its size was taken.
    if (!in.read(text.data(), std::streamsize(size))) throw AssetError({.File = label}, "cannot be read");
    return Parse(text, label);
}

}  // namespace Velmora::Scenes
