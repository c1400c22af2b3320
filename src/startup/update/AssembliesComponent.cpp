/*
 * Turns the version list of the modules into records, and hands out the unpacked bytes of those
 * that the settings name. The base class does the checking, updating and loading, and learns what
 * is peculiar to modules through the overrides at the end. Parse fills both the records and the
 * ranges inside the merged module, so a list has to be read before anything can be looked up or
 * loaded. Loads report through callbacks: the stored file is fetched, unpacked in LoadModule and
 * only then passed on.
 */
#include "startup/update/AssembliesComponent.h"

#include "base/Bytes.h"
#include "base/Json.h"
#include "startup/runtime/Logger.h"
#include "startup/update/TolvSettingsUtils.h"

namespace startup {
namespace {

// The filter holds a reference to the group name, not a copy, so it must not outlive the caller's
// string. The cast is unchecked and relies on Parse putting nothing but AssemblyInfo records in
// the lists.
auto InGroup(const std::string& groupName) {
    return [&groupName](const VersionedFile& file) {
        return static_cast<const AssemblyInfo&>(file).GroupName == groupName;
    };
}

template <class Record>
std::vector<Record> ParseRecords(std::string_view text) {
    return base::FromJson<std::vector<Record>>(base::ExpectArray(base::ParseJson(text)));
}

} // namespace

AssembliesManager::AssembliesManager()
    : VersionManager(
          {"DownloadOneFromReadOnly failure ！！ errormessage: ", "update assemblies failure ！！ errormessage: "}) {}

void AssembliesManager::InitAssembliesVersion(OnInitAssembliesCompleteCallback onInitAssembliesCompleteCallback) {
    Logger::Debug("InitAssembliesVersion");
    InitVersion(std::move(onInitAssembliesCompleteCallback));
}

void AssembliesManager::CheckAssemblies(const std::string& groupName,
                                        const CheckAssembliesCompleteCallback& checkAssembliesComplete) {
    CheckFiles(InGroup(groupName), checkAssembliesComplete);
}

// The group name is copied into the callback, which may run after the caller's string is gone.
void AssembliesManager::UpdateAssemblies(const std::string& groupName,
                                         UpdateAssembliesCompleteCallback updateAssembliesComplete) {
    UpdateFiles(InGroup(groupName),
                [groupName, updateAssembliesComplete](bool result) { updateAssembliesComplete(groupName, result); });
}

void AssembliesManager::LoadHotUpdateAssembliesByGroupName(const std::string& groupName,
                                                           OnLoadAssembliesCompleteCallback onLoadAssembliesComplete) {
    // The places are made first, so that the order is that of the settings whichever load ends first.
    const auto modules = std::make_shared<AssemblyBytes>();
    // A name that the settings list twice gets one place, so it is loaded and counted once.
    for (const std::string& name : TolvSettingsUtils::GetHotUpdateAssemblies(groupName))
        if (FindAssemblyInfoByName(name)) modules->emplace(name, "");
    // With no load to count down, the report has to be made here.
    if (modules->empty()) return onLoadAssembliesComplete(*modules);

    // The full count is set before the first load starts. Were it raised load by load, one that
    // ended at once would bring it to 0 and report too early.
    const auto outstanding = std::make_shared<size_t>(modules->size());
    for (const auto& [name, empty] : *modules) {
        LoadModule(*FindAssemblyInfoByName(name), [=](const std::string& bytes) {
            // Only the value of an existing place is written, so the map keeps its shape while the
            // loop above may still be walking it.
            modules->at(name) = bytes;
            if (--*outstanding == 0) onLoadAssembliesComplete(*modules);
        });
    }
}

void AssembliesManager::LoadMetadataForAOTAssembly(OnLoadAssembliesCompleteCallback onLoadAssembliesComplete) {
    if (TolvSettingsUtils::HotCode().AOTMetaAssemblies.empty()) return onLoadAssembliesComplete({});
    // The supplementary modules have no files of their own: one load brings the merged module, and
    // the ranges then cut it up. The callback uses this manager, which must therefore outlive the
    // load.
    if (const auto merged = FindAssemblyInfoByName(AssemblyFileData::GetMergedFileName()))
        LoadModule(*merged, [this, onLoadAssembliesComplete](const std::string& bytes) {
            onLoadAssembliesComplete(CutSupplementaryModules(bytes));
        });
}

std::shared_ptr<AssemblyInfo> AssembliesManager::FindAssemblyInfoByName(std::string_view assemblyName) const {
    return std::static_pointer_cast<AssemblyInfo>(FindByKey(assemblyName));
}

std::vector<std::shared_ptr<AssemblyInfo>>
AssembliesManager::GetHotUpdateAssemblies(const std::string& groupName) const {
    std::vector<std::shared_ptr<AssemblyInfo>> modules;
    // Goes by the group in each record and keeps the order of the list, whereas the load by group
    // name goes by the names and order in the settings.
    for (const File& file : FilesInUse())
        if (InGroup(groupName)(*file)) modules.push_back(std::static_pointer_cast<AssemblyInfo>(file));
    return modules;
}

// Gives a pointer into the stored ranges, which is good only until Parse next replaces them. Null
// means that the merged module has no such part.
const AssemblyFileData* AssembliesManager::FindAssemblyFileDataByName(std::string_view fileName) const {
    const auto merged = FindAssemblyInfoByName(AssemblyFileData::GetMergedFileName());
    if (!merged) throw std::runtime_error("File not find! 文件名为" + AssemblyFileData::GetMergedFileName());
    // Positions hold only for the copy of the merged module that they were listed with, so the
    // ranges are taken from the same side as the file in use.
    const auto& ranges =
        merged->IsLoadReadOnly ? m_AotReadOnlyAssemblyFileDatas.value() : m_AotReadWriteAssemblyFileDatas;
    const auto found = std::ranges::find(ranges, fileName, &AssemblyFileData::Name);
    return found == ranges.end() ? nullptr : &*found;
}

std::string AssembliesManager::Folder() const {
    return TolvSettingsUtils::HotCode().HotCodeAssemblyPath;
}

std::string AssembliesManager::ListFileName() const {
    return TolvSettingsUtils::HotCode().AssembliesVersionTextFileName;
}

VersionManager::Files AssembliesManager::Parse(const std::string& text, Copy copy) {
    const std::string separator = AssemblyFileData::GetSeparator();
    const size_t split = text.find(separator);
    if (split == text.npos) {
        throw std::runtime_error(copy == Copy::ReadOnly
                                     ? "The resolved format is not correct. Please reset build assets."
                                     : "The resolved format is not correct.");
    }

    Files files;
    for (const auto& info : ParseRecords<std::shared_ptr<AssemblyInfo>>(text.substr(0, split))) {
        // HashedPath and PlainPath both end in the extension, so it is set before the paths are
        // checked.
        info->Extension = TolvSettingsUtils::HotCode().AssemblyAssetExtension;
        info->RequireSafePaths();
        files.push_back(info);
    }
    const std::string rest = text.substr(split + separator.size());
    // The ranges end at a second separator if there is one, and otherwise at the end of the text.
    // They are stored only once both arrays have been read, so a list that throws leaves the
    // earlier ranges in place.
    auto ranges = ParseRecords<AssemblyFileData>(rest.substr(0, rest.find(separator)));
    if (copy == Copy::ReadOnly)
        m_AotReadOnlyAssemblyFileDatas = std::move(ranges);
    else
        m_AotReadWriteAssemblyFileDatas = std::move(ranges);
    return files;
}

bool AssembliesManager::ListsAgree() const {
    // The records are compared pair by pair, so the same modules in another order do not agree.
    // Before the packaged list has been read the answer is false.
    return m_AotReadOnlyAssemblyFileDatas &&
           std::ranges::equal(FilesOf(Copy::ReadOnly), FilesOf(Copy::ReadWrite), AssembliesComparer());
}

void AssembliesManager::LoadModule(const AssemblyInfo& info, base::Action<const std::string&> onLoaded) {
    // Name and limit are copied out of the record, as the load may end after the caller's
    // reference has gone.
    const auto decompress = [name = info.Name, longest = info.LongestModule(), onLoaded](const std::string& stored) {
        const std::optional<std::string> bytes = base::Decompress(stored, longest);
        if (!bytes) throw std::runtime_error("Assembly '" + name + "' is damaged.");
        onLoaded(*bytes);
    };
    LoadCurrentCopy(info, decompress, "Load assembly '{0}' is invalid, error message is '{1}'.");
}

AssemblyBytes AssembliesManager::CutSupplementaryModules(const std::string& merged) const {
    AssemblyBytes modules;
    for (const std::string& name : TolvSettingsUtils::HotCode().AOTMetaAssemblies) {
        const AssemblyFileData* range = FindAssemblyFileDataByName(name);
        if (!range) continue;
        // Both ends are inclusive: 0 to 99 is 100 bytes. An end one below the start, such as 100
        // and 99, is an empty module and allowed. The start is tested first, so that taking 1 from
        // it cannot overflow.
        if (range->StartPosition < 0 || range->EndPosition < range->StartPosition - 1 ||
            range->EndPosition >= std::ssize(merged))
            throw std::out_of_range("The range of '" + name + "' lies outside the merged module.");
        modules[name] = merged.substr(range->StartPosition, range->EndPosition - range->StartPosition + 1);
    }
    return modules;
}

} // namespace startup
