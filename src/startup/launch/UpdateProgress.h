// Adds up the bytes of the files that an update is downloading, and shows the sum and the speed on the boot loading
// view. The update procedure owns it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace startup {

enum class UpdateStateType { Start, Change, Success, Failure };

struct UpdateInfoData {
    std::string Name;
    int64_t Length = 0;
};

class UpdateProgress {
public:
    int64_t m_UpdateTotalZipLength = 0;

    // A name that was never started is ignored.
    void Record(const std::string& name, int64_t length, UpdateStateType state);

private:
    void Show();

    std::vector<UpdateInfoData> m_UpdateInfoDatas;
    float m_LastUpdateTime = 0;
};

} // namespace startup
