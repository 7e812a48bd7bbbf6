// A field that names a template file: JSON {"template": "Enemies/Crab"} for
// assets/Templates/Enemies/Crab.json, or null for none. Instantiate makes a copy of it; bakers
// turn it into a template entity.
#pragma once

#include <string>

namespace Velmora::Scenes {

struct TemplateRef {
    std::string Path;

    bool IsEmpty() const { return Path.empty(); }
    explicit operator bool() const { return !Path.empty(); }
    friend bool operator==(const TemplateRef&, const TemplateRef&) = default;
};

}  // namespace Velmora::Scenes
