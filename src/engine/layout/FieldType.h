// How layouts read, bind and copy a field of each C++ type: one constant table of operations a type, made on demand.
// To make another type readable, overload ReadValue for it in its own namespace.
#pragma once

#include "base/Enum.h"
#include "base/Fields.h"
#include "base/Math.h"
#include "engine/layout/Reflect.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

class Sprite;

// Each throws std::invalid_argument, saying what it expected.
void ReadValue(std::string_view text, bool& value);
void ReadValue(std::string_view text, std::int64_t& value);
void ReadValue(std::string_view text, float& value);
void ReadValue(std::string_view text, double& value);
void ReadValue(std::string_view text, std::string& value);
void ReadValue(std::string_view text, base::Vec2& value);
void ReadValue(std::string_view text, base::Vec3& value);
void ReadValue(std::string_view text, base::Color& value);
void ReadValue(std::string_view text, std::shared_ptr<Sprite>& value);
int ReadEnum(std::string_view text, std::span<const base::EnumMember> members);
// As many numbers as the text holds, which must be one of the allowed counts.
std::vector<float> ReadNumbers(std::string_view text, std::initializer_list<std::size_t> counts);

template <std::integral T>
void ReadValue(std::string_view text, T& value) {
    std::int64_t wide = 0;
    ReadValue(text, wide);
    value = static_cast<T>(wide);
}

template <base::DescribedEnum E>
void ReadValue(std::string_view text, E& value) {
    value = static_cast<E>(ReadEnum(text, base::EnumMembers<E>()));
}

// The copy of an object that lies in the subtree being cloned; any other object, or null, as it is.
using Remap = std::function<base::Object*(base::Object*)>;

struct FieldType {
    // Each is null if the type has no such use. `origin` is the node whose attribute is being read.
    void (*read)(void* field, std::string_view text, Node& origin) = nullptr;
    void (*copy)(void* field, const void* original, const Remap& remap) = nullptr;
    // References. False if the object is of another type.
    bool (*bind)(void* field, base::Object& target) = nullptr;
    base::Object* (*target)(const void* field) = nullptr;
    const std::type_info* targetType = nullptr;
    // Row templates.
    void (*keep)(void* field, PrefabPtr prefab) = nullptr;
    // Records: sets the member of that name, and says whether there is one.
    bool (*readMember)(void* field, std::string_view name, std::string_view text, Node& origin) = nullptr;
    // Lists: adds a default item and returns it.
    void* (*append)(void* field) = nullptr;
    const FieldType* item = nullptr;
};

// Binds the node itself or the last of its components that fits.
bool BindToNode(const FieldType& type, void* field, Node& node);

namespace detail {

void ReadReference(const FieldType& type, void* field, std::string_view nodeName, Node& origin);
void ReadList(const FieldType& type, void* field, std::string_view text, Node& origin);

template <class T>
struct FieldTypeFor;

} // namespace detail

template <class T>
inline constexpr FieldType kFieldType = detail::FieldTypeFor<T>::Make();

namespace detail {

template <class T>
struct FieldTypeFor {
    static void Read(void* field, std::string_view text, Node&) { ReadValue(text, *static_cast<T*>(field)); }
    static void Copy(void* field, const void* original, const Remap&) {
        *static_cast<T*>(field) = *static_cast<const T*>(original);
    }
    static void Keep(void* field, PrefabPtr prefab) { *static_cast<T*>(field) = std::move(prefab); }

    static constexpr FieldType Make() {
        if constexpr (std::is_same_v<T, PrefabPtr>)
            return {.copy = &Copy, .keep = &Keep};
        else if constexpr (requires(T value) { ReadValue(std::string_view(), value); })
            return {.read = &Read, .copy = &Copy};
        else
            return {.copy = &Copy};
    }
};

template <class T>
struct FieldTypeFor<base::Ref<T>> {
    using Ref = base::Ref<T>;

    static void Read(void* field, std::string_view text, Node& origin) {
        ReadReference(kFieldType<Ref>, field, text, origin);
    }
    static void Copy(void* field, const void* original, const Remap& remap) {
        *static_cast<Ref*>(field) = dynamic_cast<T*>(remap(Target(original)));
    }
    static bool Bind(void* field, base::Object& target) {
        T* typed = dynamic_cast<T*>(&target);
        if (typed) *static_cast<Ref*>(field) = typed;
        return typed;
    }
    static base::Object* Target(const void* field) {
        return dynamic_cast<base::Object*>(static_cast<const Ref*>(field)->Get());
    }

    static constexpr FieldType Make() {
        return {.read = &Read, .copy = &Copy, .bind = &Bind, .target = &Target, .targetType = &typeid(T)};
    }
};

template <class T>
struct FieldTypeFor<std::vector<T>> {
    using List = std::vector<T>;

    static void Read(void* field, std::string_view text, Node& origin) {
        static_cast<List*>(field)->clear();
        ReadList(kFieldType<List>, field, text, origin);
    }
    static void Copy(void* field, const void* original, const Remap& remap) {
        static_cast<List*>(field)->clear();
        for (const T& item : *static_cast<const List*>(original))
            kFieldType<T>.copy(Append(field), &item, remap);
    }
    static void* Append(void* field) { return &static_cast<List*>(field)->emplace_back(); }

    static constexpr FieldType Make() {
        return {.read = &Read, .copy = &Copy, .append = &Append, .item = &kFieldType<T>};
    }
};

template <base::HasFields T>
struct FieldTypeFor<T> {
    static void Copy(void* field, const void* original, const Remap& remap) {
        T& record = *static_cast<T*>(field) = *static_cast<const T*>(original);
        record.VisitFields([&]<class M>(std::string_view, M& member) {
            const M before = member;
            kFieldType<M>.copy(&member, &before, remap);
        });
    }
    static bool ReadMember(void* field, std::string_view name, std::string_view text, Node& origin) {
        bool found = false;
        static_cast<T*>(field)->VisitFields([&]<class M>(std::string_view memberName, M& member) {
            if (const auto read = kFieldType<M>.read; read && memberName == name) {
                read(&member, text, origin);
                found = true;
            }
        });
        return found;
    }

    static constexpr FieldType Make() { return {.copy = &Copy, .readMember = &ReadMember}; }
};

} // namespace detail
} // namespace engine
