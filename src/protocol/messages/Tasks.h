/*
 * Lays out the task messages as plain structs whose `fields` hands the members to an io object in
 * wire order. That order and the width wrappers are the wire format, so moving a member or
 * changing a width changes what both ends must agree on. Structs with a `kId` are whole messages;
 * the records without one travel inside the lists of others. Replies put their result ahead of the
 * body.
 */
#pragma once

#include "protocol/Fields.h"
#include "protocol/messages/Login.h"
#include "protocol/messages/Records.h"

/// Task chains, daily tasks and their boxes.
namespace wuxia::msg {

struct DailyTaskRecord {
    int id = 0;
    int progress = 0;
    int value = 0;

    // Progress is an int in memory but goes as 16 bits, so a value above 32,767 would not survive
    // the trip; `value` keeps its full width.
    void fields(auto& io) { io(id, as<std::int16_t>(progress), value); }
};

struct DailyTaskList {
    static constexpr MessageId kId{238, 2};
    int liveness = 0;
    std::vector<DailyTaskRecord> tasks;

    void fields(auto& io) { io(liveness, counted<std::int16_t>(tasks)); }
};

struct DailyBoxRecord {
    // The state travels as one byte, so these numbers are part of the protocol and cannot be
    // renumbered freely.
    static constexpr int kClosed = 0, kReady = 1, kOpened = 2;
    int id = 0;
    int state = kClosed;

    void fields(auto& io) { io(id, as<std::int8_t>(state)); }
};

struct DailyBoxList {
    static constexpr MessageId kId{238, 3};
    std::vector<DailyBoxRecord> boxes;

    void fields(auto& io) { io(counted<std::int16_t>(boxes)); }
};

using DailyTasksCleared = Empty<238, 1>;

struct OpenDailyBox {
    static constexpr MessageId kId{238, 4};
    int boxId = 0;

    void fields(auto& io) { io(boxId); }
};

struct OpenDailyBoxReply {
    static constexpr MessageId kId{238, 5};
    std::int16_t result = kSuccess;
    int boxId = 0;
    GoodsList goods;

    void fields(auto& io) { resultThen(io, result, boxId, goods); }
};

struct TasksStarted {
    static constexpr MessageId kId{244, 1050};
    std::int16_t result = kSuccess;
    std::vector<TaskRecord> tasks;

    // The count here is one byte, while the daily lists above use two. A mismatch would shift
    // everything that follows.
    void fields(auto& io) { resultThen(io, result, counted<std::int8_t>(tasks)); }
};

struct TaskChange {
    int chainId = 0;
    int taskId = 0;
    int status = 0;

    void fields(auto& io) { io(as<std::int16_t>(chainId), taskId, as<std::int8_t>(status)); }
};

struct TasksChanged {
    static constexpr MessageId kId{244, 1051};
    std::int16_t result = kSuccess;
    std::vector<TaskChange> changes;

    void fields(auto& io) { resultThen(io, result, counted<std::int8_t>(changes)); }
};

struct ClaimTask {
    static constexpr MessageId kId{244, 1052};
    int chainId = 0;

    void fields(auto& io) { io(as<std::int16_t>(chainId)); }
};

struct ClaimTaskReply {
    static constexpr MessageId kId{244, 1053};
    std::int16_t result = kSuccess;
    int chainId = 0;
    std::vector<ValueGoods> values;
    std::vector<ItemGoods> items;

    void fields(auto& io)
    {
        // Nothing in the body marks where values end and items begin except the two counts, so the
        // lists must stay in this order.
        resultThen(io, result, as<std::int16_t>(chainId), counted<std::int8_t>(values), counted<std::int8_t>(items));
    }
};

struct TaskSeen {
    static constexpr MessageId kId{244, 1055};
    std::int16_t result = kSuccess;
    int chainId = 0;

    void fields(auto& io) { resultThen(io, result, as<std::int16_t>(chainId)); }
};

} // namespace wuxia::msg
