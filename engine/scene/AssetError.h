// The error for a bad scene, template or data asset file. It names where the problem is (file,
// object path, component or asset type, field) as far as each is known, and what is wrong:
//   Scenes/Game.json: object 'Spawner', component 'EnemySpawnerAuthoring', field 'SpawnDatas[0].Probability': expected a number, got "high"
#pragma once

#include <stdexcept>
#include <string>

namespace Velmora::Scenes {

struct AssetLocation {
    std::string File = {};    // relative to the asset root, e.g. "Templates/Enemies/Crab.json"
    std::string Object = {};  // path from the file's top level, e.g. "Canvas/Panel"
    std::string Type = {};    // component type, or the record type of a data asset
    std::string Field = {};   // e.g. "SpawnDatas[2].Template"
};

class AssetError : public std::runtime_error {
public:
    AssetError(AssetLocation where, std::string problem)
        : std::runtime_error(Describe(where, problem)), _where(std::move(where)), _problem(std::move(problem)) {}

    const AssetLocation& Where() const { return _where; }
    const std::string& Problem() const { return _problem; }

private:
    static std::string Describe(const AssetLocation& where, const std::string& problem) {
        std::string site;
        auto part = [&](const char* label, const std::string& value) {
            if (value.empty()) return;
            site += site.empty() ? "" : ", ";
            site += std::string(label) + " '" + value + "'";
        };
        part("object", where.Object);
        part(where.Object.empty() ? "type" : "component", where.Type);
        part("field", where.Field);
        std::string text = where.File;
        if (!site.empty()) text += text.empty() ? site : ": " + site;
        return text.empty() ? problem : text + ": " + problem;
    }

    AssetLocation _where;
    std::string _problem;
};

}  // namespace Velmora::Scenes
