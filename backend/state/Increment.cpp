#include "backend/state/Snapshot.h"

namespace backend {
namespace {

using base::Json;

const Json* WithKey(const Json& list, const char* field, const Json& key) {
    const auto found = std::ranges::find_if(list, [&](const Json& record) { return record.at(field) == key; });
    return found == list.end() ? nullptr : &*found;
}

/// The records that are new or not as they were.
Json Changed(const Json& before, const Json& after) {
    Json changed = Json::array();
    for (const Json& record : after)
        if (std::find(before.begin(), before.end(), record) == before.end()) changed.push_back(record);
    return changed;
}

// Values are set rather than added, so a client that has missed a reply is right again after the next change.
void DiffMain(const Json& before, const Json& after, Json& block) {
    for (const auto& [field, value] : after.items())
        if (base::Member(before, field) != value) block["main_to"][field] = value;
    // Adds nothing, but the skin, forge and fund badges listen for this key alone. It comes second, because they read
    // what the events of "main_to" have just worked out.
    block["main"] = Json::object();
}

void DiffItems(const Json& before, const Json& after, Json& block) {
    for (const Json& stack : Changed(before, after)) {
        const Json* old = WithKey(before, "id", stack.at("id"));
        if (!old) {
            block["new_award"].push_back(stack);
            continue;
        }
        const int gain = stack.at("amount").get<int>() - old->at("amount").get<int>();
        Json recounted = *old;
        recounted["amount"] = stack.at("amount");
        if (recounted != stack)
            block["item"][stack.at("id").dump()] = stack;
        else
            block[gain > 0 ? "award" : "item_cost"][stack.at("item_id").dump()] = std::abs(gain);
    }
    for (const Json& stack : before)
        if (!WithKey(after, "id", stack.at("id")))
            block["package_item_cost"][stack.at("id").dump()] = stack.at("amount");
}

void DiffEquipment(const Json& before, const Json& after, Json& block) {
    for (const Json& piece : Changed(after, before))
        block["equipment"][piece.at("equipment_class").dump()] = nullptr;
    for (const Json& piece : Changed(before, after))
        block["equipment"][piece.at("equipment_class").dump()] = piece;
}

// The client can only be told to drop all the mail that it holds as read, so that is how mail must be deleted.
void DiffMail(const Json& before, const Json& after, Json& block) {
    for (const Json& mail : before) {
        if (WithKey(after, "id", mail.at("id"))) continue;
        block["mail_clear"] = 0;
    }
    for (const Json& mail : Changed(before, after))
        block[WithKey(before, "id", mail.at("id")) ? "mail_modify" : "mails"].push_back(mail);

    // Only "mail", which takes a single one, lights the mailbox.
    if (!block.contains("mails")) return;
    Json newest = block["mails"].back();
    block["mails"].erase(block["mails"].size() - 1);
    if (block["mails"].empty()) block.erase("mails");
    block["mail"] = std::move(newest);
}

// Each member of the club block is a key of its own.
void DiffClub(const Json& before, const Json& after, Json& block) {
    for (const auto& [key, value] : after.items())
        if (base::Member(before, key) != value) block[key] = value;
}

const std::map<std::string_view, void (*)(const Json&, const Json&, Json&)> kOwnForm = {
    {"main", DiffMain}, {"item", DiffItems}, {"equipment", DiffEquipment}, {"mail", DiffMail}, {"alliance", DiffClub}};

/// Lists that take the changed records only.
constexpr std::string_view kMerged[] = {"hero",     "avatar", "weapon",       "talent",
                                        "template", "task",   "daily_params", "paid_item"};

/// Lists that take a single record, and the field that tells their records apart.
const std::map<std::string_view, const char*> kOneAtATime = {{"advertisement", "advertisement_id"},
                                                             {"lotto", "lotto_id"},
                                                             {"on_sale", "on_sale_id"},
                                                             {"rmb_gift", "store_id"},
                                                             {"task_integral", "time_type"}};

/// Keys that only a full snapshot can bring.
constexpr std::string_view kFullOnly[] = {"public_mail", "milestone", "service_date"};

} // namespace

Json Increment(Json& seen, const Json& current) {
    Json block = Json::object();
    for (const auto& [key, after] : current.items()) {
        Json& before = seen[key];
        if (before == after) continue;

        if (const auto single = kOneAtATime.find(key); single != kOneAtATime.end()) {
            const Json changed = Changed(before, after);
            if (changed.size() > 1) {
                const Json& record = block[key] = changed.front();
                if (const Json* old = WithKey(before, single->second, record.at(single->second)))
                    before.erase(old - &before.front());
                before.push_back(record);
                continue;
            }
            if (!changed.empty()) block[key] = changed.front();
        } else if (const auto own = kOwnForm.find(key); own != kOwnForm.end()) {
            own->second(before, after, block);
        } else if (std::ranges::count(kMerged, key)) {
            if (Json changed = Changed(before, after); !changed.empty()) block[key] = std::move(changed);
        } else if (!std::ranges::count(kFullOnly, key)) {
            block[key == "sign" ? "signing" : key] = after;
        }
        before = after;
    }
    // The client takes no milestones from an increment, but only this key has it look again at what is unclaimed.
    if (block.contains("rank_target")) block["milestone"] = Json::array();
    return block;
}

} // namespace backend
