// The types that scene, template and data asset files may name, with the fields a file may set.
// The game registers its types at start-up, before the first load:
//
//   TypeRegistry::Enum<ExpCollectableType>({{"Common", 0}, {"Rare", 1}});
//   TypeRegistry::Record<EnemySpawnData>("EnemySpawnData")
//       .Field("Id", &EnemySpawnData::Id)
//       .Field("Template", &EnemySpawnData::Template);
//   TypeRegistry::Component<EnemySpawnerAuthoring>("EnemySpawnerAuthoring")
//       .Field("MaxTime", &EnemySpawnerAuthoring::MaxTime)
//       .Field("SpawnDatas", &EnemySpawnerAuthoring::SpawnDatas);
//
// Components are scene components made with their default constructor; records are plain
// default-constructible types, used as nested values and as data assets. A field left out of a
// file keeps the value the constructor gave it. Field kinds: see FieldCodec.h. Registering a name
// or a type twice is a programming error (std::logic_error).
//
// A component or a record may also name a check of its values as a whole, run once a file has set
// its fields (left-out fields included, references resolved): it throws FieldError::At(field,
// problem) for designer data the type cannot work with, and the load fails naming file, object,
// type and field, before anything of the file starts. A record's check runs when it is read as a
// data asset; records nested in other values are not checked on their own.
//
//   TypeRegistry::Component<Fader>("Fader").Field("Speed", &Fader::Speed).Check([](const Fader& f) {
//       if (!(f.Speed > 0)) throw FieldError::At("Speed", "a fade needs a speed above 0");
//   });
#pragma once

#include <functional>
#include <limits>
#include <stdexcept>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/FieldRange.h"
#include "engine/scene/FieldRangeCheck.h"
#include "engine/scene/PointerCast.h"

namespace Velmora::Scenes {

template <class T>
class TypeBuilder;

class RegisteredType {
public:
    struct FieldInfo {
        std::string Name;
        // Reads `value` into the field of `object`; with a null object it only checks the value.
        std::function<void(void* object, const nlohmann::json& value, FieldReader& reader)> Read;
        std::function<nlohmann::json(const void* object, FieldWriter& writer)> Write;
        // The values a file may give the field; none for fields any value of their kind suits.
        std::optional<FieldRange> Range;
    };

    const std::string& Name() const { return _name; }
    std::type_index Type() const { return _type; }
    bool IsComponent() const { return _createComponent != nullptr; }
    PointerThrower Thrower() const { return _thrower; }
    const std::vector<FieldInfo>& Fields() const { return _fields; }
    const FieldInfo* FindField(std::string_view name) const;

    std::unique_ptr<Scenes::Component> CreateComponent() const { return _createComponent(); }
    std::shared_ptr<void> CreateRecord() const { return _createRecord(); }
    // The address field accessors expect for a component of this type.
    void* Data(Scenes::Component& component) const { return _componentData(&component); }

    // Reads every member of a JSON object into the fields of `object` (of this type; null to check
    // only). With `skipType` the member "type" (of component entries and asset files) is passed over.
    void ReadFields(const nlohmann::json& value, void* object, FieldReader& reader, bool skipType = false) const;
    nlohmann::json WriteFields(const void* object, FieldWriter& writer) const;
    // Runs the type's check, if it has one, on `object` (of this type); throws FieldError.
    void Check(const void* object) const {
        if (_check) _check(object);
    }

private:
    friend class TypeRegistry;
    template <class T>
    friend class TypeBuilder;
    RegisteredType(std::string name, std::type_index type) : _name(std::move(name)), _type(type) {}
    void AddField(FieldInfo field);
    // The refusal of a field this type does not have, with the nearest name or the list of fields.
    std::string UnknownField(std::string_view name) const;

    std::string _name;
    std::type_index _type;
    PointerThrower _thrower = nullptr;
    std::unique_ptr<Scenes::Component> (*_createComponent)() = nullptr;
    void* (*_componentData)(Scenes::Component*) = nullptr;
    std::shared_ptr<void> (*_createRecord)() = nullptr;
    std::vector<FieldInfo> _fields;
    std::function<void(const void* object)> _check;
};

struct RegisteredEnum {
    std::string Name;
    std::vector<std::pair<std::string, int64_t>> Values;
};

class TypeRegistry {
public:
    template <class T>
    static TypeBuilder<T> Component(std::string name) {
        static_assert(std::is_base_of_v<Scenes::Component, T>, "component types derive from Scenes::Component");
        static_assert(std::is_default_constructible_v<T>, "files create components with their default constructor");
        RegisteredType& type = Add(std::move(name), typeid(T), PointerCast::ThrowerOf<T>());
        type._createComponent = [] { return std::unique_ptr<Scenes::Component>(std::make_unique<T>()); };
        type._componentData = [](Scenes::Component* component) -> void* { return static_cast<T*>(component); };
        return TypeBuilder<T>(type);
    }

    template <class T>
    static TypeBuilder<T> Record(std::string name) {
        static_assert(!std::is_base_of_v<Scenes::Component, T>, "register components with Component<T>");
        static_assert(std::is_default_constructible_v<T>, "records are made with their default constructor");
        RegisteredType& type = Add(std::move(name), typeid(T), PointerCast::ThrowerOf<T>());
        type._createRecord = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
        return TypeBuilder<T>(type);
    }

    // Names and values of an enumeration; each value must fit the enum's underlying type.
    template <class E>
    static void Enum(std::initializer_list<std::pair<std::string_view, int64_t>> values) {
        static_assert(std::is_enum_v<E>);
        using U = std::underlying_type_t<E>;
        AddEnum(typeid(E), values, int64_t(std::numeric_limits<U>::min()), uint64_t(std::numeric_limits<U>::max()));
    }

    static const RegisteredType* Find(std::string_view name);
    static const RegisteredType* Find(std::type_index type);
    static const RegisteredEnum* FindEnum(std::type_index type);
    // Every registered component and record type, by name (for listing fields and their ranges).
    static std::vector<const RegisteredType*> All();

private:
    static RegisteredType& Add(std::string name, std::type_index type, PointerThrower thrower);
    static void AddEnum(std::type_index type, std::initializer_list<std::pair<std::string_view, int64_t>> values,
                        int64_t min, uint64_t max);
};

template <class T>
class TypeBuilder {
public:
    // `member` may belong to T or to a base of it. With a range, a value outside it is refused at
    // load, naming the range (see FieldRange.h).
    template <class C, class M>
    TypeBuilder& Field(std::string name, M C::*member) {
        return AddField<C, M>(std::move(name), member, std::nullopt);
    }
    template <class C, class M>
    TypeBuilder& Field(std::string name, M C::*member, FieldRange range) {
        static_assert(FieldRangeCheck::Applies<M>, "a range bounds a number, an optional number or a list");
        return AddField<C, M>(std::move(name), member, range);
    }

    // The check of a whole value (see the top of this file).
    TypeBuilder& Check(std::function<void(const T&)> check) {
        _type->_check = [check = std::move(check)](const void* object) { check(*static_cast<const T*>(object)); };
        return *this;
    }

private:
    friend class TypeRegistry;
    explicit TypeBuilder(RegisteredType& type) : _type(&type) {}

    template <class C, class M>
    TypeBuilder& AddField(std::string name, M C::*member, std::optional<FieldRange> range) {
        static_assert(std::is_base_of_v<C, T>, "the field belongs to this type or a base");
        static_assert(!std::is_function_v<M> && !std::is_const_v<M>, "fields are non-const data members");
        static_assert(std::is_default_constructible_v<M>, "field values are default-constructible");
        _type->AddField({std::move(name),
                         [member, range](void* object, const nlohmann::json& value, FieldReader& reader) {
                             if (object) {
                                 M& field = static_cast<T*>(object)->*member;
                                 FieldCodec::Read(value, field, reader);
                                 if (range) FieldRangeCheck::Require(*range, field);
                             } else {
                                 M scratch{};
                                 FieldCodec::Read(value, scratch, reader);
                                 if (range) FieldRangeCheck::Require(*range, scratch);
                             }
                         },
                         [member](const void* object, FieldWriter& writer) {
                             return FieldCodec::Write(static_cast<const T*>(object)->*member, writer);
                         },
                         range});
        return *this;
    }

    RegisteredType* _type;
};

}  // namespace Velmora::Scenes
