// Assets by logical path (docs/content.md), made from bytes at once and shared by everyone who asks for the same path.
// The engine uses this directly, for instance for the sprites that a layout names. The framework's resource component
// supplies the bytes and adds loading in a later frame. An asset lives while somebody holds it, and in the cache until
// the next UnloadUnused after that.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

// A loaded asset of any class, or none.
class Asset {
public:
    Asset() = default;
    template <class T>
    Asset(std::shared_ptr<T> object)
        : m_object(std::const_pointer_cast<std::remove_const_t<T>>(std::move(object))), m_type(&typeid(T)) {}

    // Null unless the asset is exactly a T.
    template <class T>
    std::shared_ptr<T> As() const {
        return *m_type == typeid(T) ? std::static_pointer_cast<T>(m_object) : nullptr;
    }

    const std::type_info& Type() const { return *m_type; }
    long Holders() const { return m_object.use_count(); }
    explicit operator bool() const { return m_object != nullptr; }
    bool operator==(const Asset& other) const { return m_object == other.m_object; }

private:
    std::shared_ptr<void> m_object;
    const std::type_info* m_type = &typeid(void);
};

// Where the bytes come from.
class AssetSource {
public:
    virtual ~AssetSource() = default;
    virtual bool Has(const std::string& path) const = 0;
    virtual std::optional<std::string> Read(const std::string& path) const = 0;
};

class Assets {
public:
    // Throws if the bytes are no such asset. Answers none for bytes that it refuses, which Load takes as it takes a
    // throw, but answers none for where no copy serves, as for a missing file.
    using Loader = std::function<Asset(const std::string& path, const std::string& bytes)>;

    // Forgets what was loaded from the previous source. `shipped`, where given, is what came with the program: an
    // asset that the loader cannot make of the source's bytes, throwing or answering none, is made of its copy there,
    // so that content which an older build installed and this one refuses leaves the game what it shipped with.
    static void SetSource(std::shared_ptr<AssetSource> source, std::shared_ptr<AssetSource> shipped = nullptr);
    // Another at each SetSource, so that what was made of one source can tell that another took its place.
    static std::uint64_t SourceSerial();
    // Told once of each path whose bytes in the source the loader could not make, with why: the shipped copy serves in
    // its place where there is one that loads, and the load fails as it did where there is none.
    static void OnReplaced(std::function<void(const std::string& path, const std::string& why)> told);
    // A source of loose files: logical paths lie under `folder`.
    static std::shared_ptr<AssetSource> Folder(std::string folder);

    // `loader` serves the paths that end in `extension` and, where one extension has several uses, contain `folder`
    // ("/AtlasCollection/"). The latest match wins. A path that no loader serves loads as a std::string of its bytes.
    static void AddLoader(std::string extension, Loader loader, std::string folder = {});

    static bool Has(const std::string& path);
    static std::optional<std::string> Read(const std::string& path);

    // None if there is nothing at the path, which is then noted among the missing. Passes on what the loader throws,
    // and none where it answers none, unless the shipped copy loads, which is then logged once.
    static Asset Load(const std::string& path);
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return Load(path).As<T>();
    }

    // While one lives, Load answers only what the cache holds, and none for anything else, and nothing is noted among
    // the missing: for building a layout that is tried and thrown away, so that what it names costs nothing to
    // load and nothing stays in the cache, while a missing asset is no fault of the layout.
    class Withheld {
    public:
        Withheld();
        ~Withheld();
        Withheld(const Withheld&) = delete;
        Withheld& operator=(const Withheld&) = delete;
    };

    // What the loader for `path` makes of bytes from elsewhere. It is not cached.
    static Asset Make(const std::string& path, std::string bytes);

    // The logical path of the asset of that kind ("Atlas", "NoAtlas", "Spine", "Material", "Animator", "Prefab") and
    // bare name. Empty if there is none. A table of names of the source that does not read, or is past its bound, gives
    // way to the one that shipped, as a refused asset does; with no such copy there are no names.
    static std::string PathOf(std::string_view kind, std::string_view name);
    // The same for a sprite of either kind.
    static std::string PathOfSprite(std::string_view name);

    // Drops the cache's hold on `asset` if the caller's is the only other.
    static void Unload(const Asset& asset);
    static void UnloadUnused();

    // What was asked for and not found, each once, in order. A finished game asks for nothing that it lacks.
    static const std::vector<std::string>& Missing();
    static void NoteMissing(std::string_view name);
};

inline constexpr char kNameTablePath[] =
    "Assets/Tolv/AssetsHotfix/BusinessAssets/UI/UIArt/AddressableRes/AddressableRes.asset";
// The most bytes the table of names may have: some nine times the content's, 228 KiB for its 1,307 assets. It is parsed
// whole, into several times its size.
inline constexpr std::size_t kNameTableMostBytes = std::size_t{2} << 20;
// Throws std::length_error, naming the bound, for a table of names past it, which is then not to be parsed.
void RefuseLongNameTable(std::string_view json);

} // namespace engine
