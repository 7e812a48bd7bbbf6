// What a field reader throws: the problem, and the part of the field path below the point where
// it was caught ("[2].Template"). Each enclosing reader prefixes its own step, so the loaders can
// report the whole path of a nested value.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Velmora::Scenes {

class FieldError : public std::runtime_error {
public:
    explicit FieldError(const std::string& problem) : std::runtime_error(problem) {}
    // A problem with the named field of a whole value.
    static FieldError At(std::string_view field, const std::string& problem) {
        FieldError error(problem);
        error.Within(field);
        return error;
    }

    const std::string& Field() const { return _field; }
    // Prefixes a field name ("Drops") or an index step ("[3]").
    void Within(std::string_view step) {
        if (_field.empty()) _field = std::string(step);
        else if (_field.front() == '[') _field = std::string(step) + _field;
        else _field = std::string(step) + "." + _field;
    }

private:
    std::string _field;
};

}  // namespace Velmora::Scenes
