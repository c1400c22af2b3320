#include "framework/resource/PackCheck.h"

#include "base/Context.h"
#include "base/Text.h"
#include "engine/animation/AnimationData.h"
#include "engine/asset/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/layout/LayoutElement.h"
#include "engine/layout/Prefab.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "framework/ui/UIFormLogic.h"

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

// Whether the layout is where a form is opened from: "UI/UIForms/UILogin/UILoginForm.prefab", its folder named as the
// form less "Form". A form opened from a layout whose root has no form's class is refused when it opens.
bool IsFormLayout(std::string_view path) {
    const std::filesystem::path file(path);
    const std::string stem = file.stem().string();
    return base::Contains(path, "/UIForms/") && stem.ends_with("Form") &&
           base::Replace(stem, "Form", "") == file.parent_path().filename().string();
}

// A layout as the game builds it when a form opens: read, expanded, and built into nodes and components of the classes
// that this client registered, each attribute set, each record added, each reference and control bound and each row
// template built as well, and then thrown away. What it names, such as a picture, is not loaded: it may come with
// another pack of the same update, and one that is missing is drawn as missing, no fault of the layout's. Of many
// faults the first is told, and how many more there are.
void BuildLayout(const std::string& path, std::string_view bytes) {
    const engine::Assets::Withheld withheld;
    try {
        engine::Prefab::Parse(bytes, path)->Check([&](const engine::Node& root) {
            if (IsFormLayout(path) && !root.GetComponent<UIFormLogic>())
                throw std::runtime_error("is no form: its root has no class of a form");
        });
    } catch (const engine::LayoutError& error) {
        if (error.faults.size() <= 1) throw;
        const engine::LayoutError::Fault& first = error.faults.front();
        throw std::runtime_error(
            fmt::format("{}: {} (and {} more faults)", first.where, first.message, error.faults.size() - 1));
    }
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
        const auto add = [this](std::string extension, PackCheck::Reader reader, std::string folder = {},
                                bool onMainThread = false) {
            check.m_readers.insert(check.m_readers.begin(),
                                   {std::move(extension), std::move(folder), std::move(reader), onMainThread});
        };
        add(".png", ReadPictureHeader);
        add(".prefab", BuildLayout, {}, true);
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
        if (!reader || reader->onMainThread) continue;
        try {
            reader->read(name, bytes);
        } catch (const std::exception& fault) {
            throw PackRefused(name, fault.what());
        }
        file->Trim();
    }
}

PackBuild::PackBuild(PackCheck check, std::filesystem::path pack, std::chrono::nanoseconds timePerStep)
    : m_check(std::move(check)), m_pack(std::move(pack)), m_timePerStep(timePerStep) {}

bool PackBuild::Step() {
    if (!m_file) {
        m_file = base::MappedFile::Open(m_pack);
        try {
            if (!m_file) throw std::runtime_error("cannot be read");
            m_files = ViewArchive(*m_file);
        } catch (const std::exception& fault) {
            throw PackRefused(m_pack.filename().string(), fault.what());
        }
        m_next = m_files.begin();
    }
    // The clock is read after each file built, and after so many passed over, which cost next to nothing each but may
    // be millions in a pack: past its time, a step ends there too, having gone on by as many.
    constexpr int kPassedOverBetweenReadings = 256;
    const auto until = std::chrono::steady_clock::now() + m_timePerStep;
    for (int passedOver = 0; m_next != m_files.end();) {
        const auto& [name, bytes] = *m_next;
        const PackCheck::Entry* reader = m_check.ReaderOf(name);
        ++m_next;
        if (!reader || !reader->onMainThread) {
            if (++passedOver % kPassedOverBetweenReadings == 0 && std::chrono::steady_clock::now() >= until) break;
            continue;
        }
        try {
            reader->read(name, bytes);
        } catch (const std::exception& fault) {
            throw PackRefused(name, fault.what());
        }
        m_file->Trim();
        if (std::chrono::steady_clock::now() >= until) break;
    }
    return m_next == m_files.end();
}

} // namespace framework
