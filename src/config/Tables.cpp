/*
 * Fills the registry from files, either concurrently through coroutines or one after another, and
 * then links the tables. Both ways build through the same helper, which adds the file's name to
 * read errors, and call Resolve only when the whole list is built. CheckTableFile uses the same
 * error naming but builds a table outside the registry.
 */
#include "config/Tables.h"

#include "base/Files.h"
#include "config/TableCatalogue.h"

#include <pugixml.hpp>

namespace config {

namespace {

// Errors keep their type; the file's name is added to those that could not say which table they are about.
template <class Reading>
void NamingTheFile(const TableSlot& slot, const Reading& reading) {
    try {
        reading();
    } catch (const ConfigReadException& error) {
        throw ConfigReadException(slot.FileName() + ": " + error.what());
    } catch (RowException& error) {
        // RowIndex counts from 0 and the message from 1: index 4 in TbItem reads "tolv_tbitem, row
        // 5, " and then the column.
        const std::string where = slot.FileName() + ", row " + std::to_string(error.RowIndex + 1) + ", " + error.Column;
        error = RowException(where + ": " + error.what(), error.RowIndex, error.Column);
        // Rethrows the object just changed, so its type and its row and column stay available to
        // the caller.
        throw;
    }
}

// If the table's constructor throws, the member is not assigned, so a second copy can be built
// into the same slot.
void Build(Tables& tables, const TableSlot& slot, ConfigByteBuffer buffer) {
    NamingTheFile(slot, [&] { slot.Build(tables, buffer); });
}

// Shared by the loads of one LoadAsync call. The count is a plain number, so loads must not finish
// on several threads at once.
struct Progress {
    std::size_t slotsLeft = TableSlots().size();
    base::Completion<> outcome;
};

// The task belongs to `tables`, and slots last as long as the program.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
base::Task<> LoadSlot(Tables& tables, const TableSlot& slot, Tables::Loader loader, Tables::Fallback fallback,
                      std::shared_ptr<Progress> progress) {
    try {
        ConfigByteBuffer buffer = co_await loader(slot.FileName());
        // The fault is carried out of the handler because co_await is not allowed inside a catch
        // block.
        std::exception_ptr fault;
        std::string why;
        try {
            Build(tables, slot, std::move(buffer));
        } catch (const std::exception& error) {
            if (!fallback) throw;
            fault = std::current_exception();
            why = error.what();
        }
        if (fault) {
            std::optional<ConfigByteBuffer> instead = co_await fallback(slot.FileName(), why);
            // Without another copy the first error stands. If the second copy does not read
            // either, its own error is reported.
            if (!instead) std::rethrow_exception(fault);
            Build(tables, slot, std::move(*instead));
        }
    } catch (...) {
        // LoadAsync does not await these tasks, so a failure must reach it through the outcome.
        // Leaving here skips the countdown, so SetResult cannot follow a failure.
        progress->outcome.SetException(std::current_exception());
        co_return;
    }
    if (--progress->slotsLeft == 0) progress->outcome.SetResult();
}

} // namespace

base::Task<> Tables::LoadAsync(Loader loader, Fallback fallback) {
    // Held jointly because, after a failure, this coroutine ends while other loads may still be
    // using it.
    const auto progress = std::make_shared<Progress>();
    for (const TableSlot& slot : TableSlots())
        LoadSlot(*this, slot, loader, fallback, progress);
    // Throws here if a load failed, so Resolve does not run on a partly filled registry.
    co_await progress->outcome.GetTask();
    Resolve();
}

std::shared_ptr<Tables> Tables::Load(const std::function<ConfigByteBuffer(const TableSlot& slot)>& read) {
    auto tables = std::make_shared<Tables>();
    for (const TableSlot& slot : TableSlots())
        Build(*tables, slot, read(slot));
    tables->Resolve();
    return tables;
}

std::shared_ptr<Tables> Tables::LoadFromFolder(const std::filesystem::path& folder) {
    const std::filesystem::path listPath = folder / "ConfigVersion.xml";
    pugi::xml_document list;
    if (const auto result = list.load_file(listPath.c_str()); !result)
        throw std::runtime_error(listPath.string() + ": " + result.description());
    return Load([&](const TableSlot& slot) {
        const std::string file = slot.FileName();
        // A missing Root gives a null node, whose search finds nothing, so that case ends in the
        // error below too.
        const pugi::xml_node entry = list.child("Root").find_child_by_attribute("file", (file + ".bytes").c_str());
        if (!entry) throw std::runtime_error(listPath.string() + " does not list " + file);
        // The hash is part of the file's name: hashCode "1a2b" for tolv_tbitem leads to
        // Datas/tolv_tbitem.1a2b.bytes.
        const auto path = folder / "Datas" / (file + '.' + entry.attribute("hashCode").value() + ".bytes");
        auto bytes = base::ReadFile(path);
        if (!bytes) throw std::runtime_error("cannot read " + path.string());
        return ConfigByteBuffer(std::move(*bytes));
    });
}

bool CheckTableFile(std::string_view file, std::string_view bytes) {
    if (file.ends_with(".bytes")) file.remove_suffix(6);
    const auto slots = TableSlots();
    const auto slot = std::ranges::find_if(slots, [&](const TableSlot& each) { return each.FileName() == file; });
    if (slot == slots.end()) return false;
    ConfigByteBuffer buffer = ConfigByteBuffer::Over(bytes);
    NamingTheFile(*slot, [&] { slot->Read(buffer); });
    return true;
}

// Needs every table built. The registry is completed before the first table resolves, so a table
// can find one that comes later in the load order.
void Tables::Resolve() const {
    TableRegistry registry;
    for (const TableSlot& slot : TableSlots())
        registry.emplace(slot.RegistryKey(), slot.In(*this));
    for (const TableSlot& slot : TableSlots())
        slot.In(*this)->Resolve(registry);
}

void Tables::TranslateText(const Translator& translator) const {
    // Skips tables not built yet, unlike Resolve.
    for (const TableSlot& slot : TableSlots())
        if (const TableBase* table = slot.In(*this)) table->TranslateText(translator);
}

} // namespace config
