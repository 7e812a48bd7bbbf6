/*
 * Splits a binding path by its first character: '*' leaves the layout open, '<' reads a device
 * name up to the next '>', and other text is refused. What follows must be '/' and a control,
 * except that a named device may stand alone.
 */
#include "engine/input/ControlPath.h"

namespace Velmora::Input {

// On false, out may already hold a new Layout beside an old Control, so use it only after true.
bool ControlPath::Parse(std::string_view path, ControlPath& out, std::string& problem) {
    std::string_view device;
    std::string_view rest;
    if (path.starts_with("*")) {
        rest = path.substr(1);
        out.Layout = std::nullopt;
    } else if (path.starts_with("<")) {
        const size_t close = path.find('>');
        if (close == std::string_view::npos) {
            problem = "control path '" + std::string(path) + "' has no closing '>'";
            return false;
        }
        device = path.substr(1, close - 1);
        rest = path.substr(close + 1);
        out.Layout = LayoutFromName(device);
        if (!out.Layout) {
            problem = "control path '" + std::string(path) + "' names an unknown device '" + std::string(device) + "'";
            return false;
        }
    } else {
        problem = "control path '" + std::string(path) + "' does not start with '<Device>' or '*'";
        return false;
    }
    if (rest.empty()) {
        if (!out.Layout) {
            problem = "control path '" + std::string(path) + "' names no control";
            return false;
        }
        out.Control = {};
        return true;
    }
    if (!rest.starts_with("/") || rest.size() == 1) {
        problem = "control path '" + std::string(path) + "' needs '/<control>' after the device";
        return false;
    }
    // Control is a view into the caller's text, not a copy, so that text must outlive out.
    out.Control = rest.substr(1);
    return true;
}

}  // namespace Velmora::Input
