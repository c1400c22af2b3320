// Mounts and wings: two collections of which one piece is worn, under the same rules.
#pragma once

#include "server/records/GrowthRecords.h"
#include "server/routing/DataBase.h"

namespace playerdata {

// T is the record type and Id points to the member that holds its id, which lets one
// implementation serve records whose id fields have different names.
template <class T, int T::* Id>
class WearableServerData : public server::DataBase<server::Records<T>> {
public:
    bool AlreadyHave(int id) const { return Find(id) != nullptr; }
    // -1 until one is known.
    int GetWearing() const { return m_wornId; }

protected:
    // Gives null for a piece not in the list, which is what AlreadyHave tests.
    std::shared_ptr<T> Find(int id) const;
    // Each takes the state key for its log line.
    void Replace(std::string_view key, const base::Json& data);
    void Update(std::string_view key, const base::Json& data);
    void Wear(std::string_view key, const base::Json& data);

private:
    // Stored apart from the records, so GetWearing needs no search; Replace and Wear set it.
    int m_wornId = -1;
};

class MountServerData : public WearableServerData<server::Mount, &server::Mount::mount_id> {
public:
    static MountServerData& ServerData() { return server::Block<MountServerData>(); }

    // In these handlers __func__ yields the method's own name as the key, so renaming a method
    // changes its log line.
    void mount(const base::Json& data) { Replace(__func__, data); }
    void _mount(const base::Json& data) { Update(__func__, data); }
    // Wear compares its key with this very name, so the two must change together.
    void _mount_wear(const base::Json& data) { Wear(__func__, data); }

    std::shared_ptr<server::Mount> GetMountDataById(int id) const { return Find(id); }
};

class WingServerData : public WearableServerData<server::Wing, &server::Wing::wing_id> {
public:
    static WingServerData& ServerData() { return server::Block<WingServerData>(); }

    void wing(const base::Json& data) { Replace(__func__, data); }
    void _wing(const base::Json& data) { Update(__func__, data); }
    void _wing_wear(const base::Json& data) { Wear(__func__, data); }

    std::shared_ptr<server::Wing> GetWingDataById(int id) const { return Find(id); }
};

} // namespace playerdata
