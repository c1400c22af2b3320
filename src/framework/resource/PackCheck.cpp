#include "framework/resource/PackCheck.h"

#include "base/Context.h"
#include "base/MappedFile.h"
#include "base/Text.h"
#include "engine/animation/AnimationData.h"
#include "engine/audio/Audio.h"
#include "engine/layout/Prefab.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "framework/resource/Archive.h"

#include <fmt/format.h>

namespace framework {

PackRefused::PackRefused(std::string name, const std::string& reason)
    : std::runtime_error(fmt::format("'{}' {}", name, reason)), file(std::move(name)) {}

namespace {

// What the game makes of a picture before it draws it: its size from its head or header, within the bound, what its
// decoding would cost, from the layout of its data, and whether that data is all there.
void ReadPictureHeader(const std::string&, std::string_view bytes) {
    if (!engine::Sprite::Claims(bytes)) throw std::runtime_error("is no picture");
    if (const std::string refusal = engine::Sprite::Refusal(bytes); !refusal.empty()) throw std::runtime_error(refusal);
    if (engine::Bitmap::CutShort(bytes)) throw std::runtime_error("is cut short");
}

void ReadLayout(const std::string& path, std::string_view bytes) {
    engine::Prefab::Validate(bytes, path);
}

void ReadAnimation(const std::string& path, std::string_view bytes) {
    engine::AnimationData::Validate(bytes, path);
}

void ReadSound(const std::string&, std::string_view bytes) {
    engine::MeasureClip(bytes);
}

} // namespace

struct PackCheckState {
    PackCheckState() {
        const auto add = [this](std::string extension, PackCheck::Reader reader, std::string folder = {}) {
            check.m_readers.insert(check.m_readers.begin(),
                                   {std::move(extension), std::move(folder), std::move(reader)});
        };
        add(".png", ReadPictureHeader);
        add(".prefab", ReadLayout);
        add(".asset", ReadAnimation, "/Spine/");
        add(".controller", ReadAnimation);
        add(".anim", ReadAnimation);
        add(".mp3", ReadSound);
    }
    PackCheck check;
};

void PackCheck::Add(std::string extension, Reader reader, std::string folder) {
    std::vector<Entry>& readers = base::Static<PackCheckState>().check.m_readers;
    readers.insert(readers.begin(), {std::move(extension), std::move(folder), std::move(reader)});
}

PackCheck PackCheck::Current() {
    return base::Static<PackCheckState>().check;
}

const PackCheck::Entry* PackCheck::ReaderOf(std::string_view path) const {
    for (const Entry& entry : m_readers)
        if (path.ends_with(entry.extension) && base::Contains(path, entry.folder)) return &entry;
    return nullptr;
}

void PackCheck::Run(const std::filesystem::path& pack) const {
    const std::optional<base::MappedFile> file = base::MappedFile::Open(pack);
    MappedArchive files;
    try {
        if (!file) throw std::runtime_error("cannot be read");
        files = ViewArchive(*file);
    } catch (const std::exception& fault) {
        throw PackRefused(pack.filename().string(), fault.what());
    }
    for (const auto& [name, bytes] : files) {
        const Entry* reader = ReaderOf(name);
        if (!reader) continue;
        try {
            reader->read(name, bytes);
        } catch (const std::exception& fault) {
            throw PackRefused(name, fault.what());
        }
        file->Trim();
    }
}

} // namespace framework
