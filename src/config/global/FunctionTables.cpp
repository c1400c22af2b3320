#include "config/global/FunctionTables.h"

#include "config/table/RowQueries.h"

namespace config {

// Keeps the rows whose Foreshow is exactly 1; other values are left out.
RowList<FunctionShowConfig> TbFunctionShow::GetForeFunctionShowList() const {
    return AllWith(DataList(), &Row::Foreshow, 1);
}

} // namespace config
