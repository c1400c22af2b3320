// Recurring goals: tasks and achievements, the milestones of their points, and the sign-in rewards.
#pragma once

#include "config/table/RowIndexes.h"
#include "config/table/Table.h"

namespace config {

struct TaskConfig : ConfigRowBase {
    // The three item columns and their amounts are the raw rewards; GetItemList turns them into a
    // list.
    VORLEK_COLUMNS(TaskConfig, (int, Id), (int, PreId), (std::string, TimeType), (int, Day), (int, Scene),
                   (std::string, Describe), (std::string, FunctionShowName), (std::string, TaskType),
                   (int, Requirement), (int, ItemId1), (int, Amount1), (int, ItemId2), (int, Amount2), (int, ItemId3),
                   (int, Amount3), (int, Points));
};

class TbTask : public Table<TaskConfig> {
public:
    explicit TbTask(ConfigByteBuffer& buffer);

    // Refers to the stored group, or to an empty list for an unknown time type. Copy it before
    // changing anything.
    const RowList<TaskConfig>& GetTaskByTimeType(std::string_view timeType) const;
    const RowList<TaskConfig>& GetTasksByTaskType(std::string_view taskType) const;
    // An empty task type matches all.
    RowList<TaskConfig> GetTaskByTimeTypeAndSceneAndTaskType(std::string_view timeTypeStr, int scene,
                                                             std::string_view taskTypeStr = {}) const;
    // The tasks of a time type by Day.
    RowGroups<int, TaskConfig> GetTaskDicByData(std::string_view taskTimeType) const;
    // Reads only the row passed in and builds a new list each time.
    RewardList GetItemList(const TaskConfig& taskConfig) const;

private:
    // This index and the next hold the same rows under different columns. Their keys are views
    // into the rows' own text, so that text must not change or move after construction.
    RowGroups<std::string_view, TaskConfig> m_dataByTimeType;
    RowGroups<std::string_view, TaskConfig> m_dataByTaskType;
};

struct TaskIntegralConfig : ConfigRowBase {
    // TimeType separates independent sets of milestones, so Requirement identifies a row only
    // together with it.
    VORLEK_COLUMNS(TaskIntegralConfig, (int, Id), (std::string, TimeType), (int, Requirement), (std::string, Describe),
                   (int, ItemId1), (int, Amount1), (int, ItemId2), (int, Amount2), (int, ItemId3), (int, Amount3));
};

class TbTaskIntegral : public Table<TaskIntegralConfig> {
public:
    explicit TbTaskIntegral(ConfigByteBuffer& buffer);

    const RowList<TaskIntegralConfig>& GetDataByTimeType(std::string_view timeType) const;
    // Returns a list of its own, without the final milestone of the group.
    RowList<TaskIntegralConfig> GetDataByTimeTypeWithoutEnd(std::string_view timeType) const;
    // Works for any time type by scanning its group, whereas the next lookup uses an index for one
    // time type.
    const TaskIntegralConfig* GetDataByTimeTypeAndRequirement(std::string_view timeType, int requirement) const;
    // These two look among the milestones of the opening days ("seven"). The second throws when there are none.
    const TaskIntegralConfig* GetTaskIntrgralConfigByRequirement(int requirement) const;
    const TaskIntegralConfig& GetEndAwardRequirement() const;
    RewardList GetItemList(const TaskIntegralConfig& taskConfig) const;

private:
    RowGroups<std::string_view, TaskIntegralConfig> m_dataByTimeType;
    // Covers one time type only, which is why Requirement is enough as the key.
    std::map<int, const TaskIntegralConfig*> m_openingDaysByRequirement;
};

struct SigningConfig : ConfigRowBase {
    VORLEK_COLUMNS(SigningConfig, (int, Id), (std::string, SignType), (int, Requirement), (int, LoopAward),
                   (int, ItemId1), (int, Amount1), (int, ItemId2), (int, Amount2), (int, ItemId3), (int, Amount3));

    // Derived from the item and amount columns by PostInit; it is not a column itself, and later
    // changes to the columns do not reach it.
    RewardList ItemList;

    void PostInit() override;
};

class TbSigning : public Table<SigningConfig> {
public:
    explicit TbSigning(ConfigByteBuffer& buffer);

    const RowList<SigningConfig>& GetDataBySignType(std::string_view signType) const;
    // Looks only among the rows whose SignType is "accumulate".
    const SigningConfig* GetAccByRequirement(int requirement) const;

private:
    // Keyed by views into each row's SignType, so the rows have to outlast the index.
    RowGroups<std::string_view, SigningConfig> m_dataBySignType;
};

} // namespace config
