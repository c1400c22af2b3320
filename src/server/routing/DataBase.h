// The contract of a player data block. A block owns one family of the player's state and has one public handler per
// state key, named like the key: "item" replaces its data, "_item" merges a change. DataRepository owns the blocks
// and replaces them all at logout, so ask for one each time instead of keeping it:
//
//     int gold = server::Block<server::ItemServerData>().GetItemAmountById(10001);
#pragma once

#include "base/Delegate.h"
#include "base/Json.h"
#include "base/Object.h"
#include "server/records/Record.h"

#include <typeindex>

namespace server {

enum class EFirstType;
enum class ESecondType;

class IDataUpdated {
public:
    virtual ~IDataUpdated() = default;
    // Copies the block's data into the player snapshot.
    virtual void DataUpdated() = 0;
};

// A block's red-dot calculators, each with the trigger that runs it.
using FirstCalculators = std::vector<std::pair<EFirstType, base::Action<>>>;
using SecondCalculators = std::vector<std::pair<ESecondType, base::Action<>>>;

class IRedDotCalculate {
public:
    virtual ~IRedDotCalculate() = default;
    virtual FirstCalculators AddFirstCalRedDot() { return {}; }
    virtual SecondCalculators AddSecondCalRedDot() { return {}; }
};

// What the router sees of a block.
class DataBlock : public base::Object, public IDataUpdated {
public:
    float TimeStamp = 0; // real seconds since start-up at the last refresh

    void RefreshTime();
    // Blocks that do not override this leave the snapshot as the last full fetch filled it.
    void DataUpdated() override {}
};

template <class T>
class DataBase : public DataBlock {
public:
    const T& ReadData() const { return _data; }

protected:
    explicit DataBase(T data = {}) : _data(std::move(data)) {}

    T _data;
};

// Throws for a class that ChildDataMap does not name.
DataBlock& BlockOfType(std::type_index type);

template <class T>
T& Block() {
    return static_cast<T&>(BlockOfType(typeid(T)));
}

} // namespace server
