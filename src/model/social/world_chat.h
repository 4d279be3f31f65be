// What the marquee has shown lately.
#pragma once

#include "base/global.h"
#include "model/constants.h"
#include "model/data_list.h"
#include "protocol/user_id.h"

#include <string>

namespace mj {

/// A line of the marquee and of the world chat.
struct WorldChatMessage {
    WorldChatType type = WorldChatType::System;
    std::string title;
    std::string name; ///< the sender's nickname
    std::string msg;
    UserId userId;
    int priority = 1; ///< smaller numbers play first
    std::string area;
    Timestamp time = 0;

    // Red packets only
    std::optional<int> packetId;
    std::optional<UserId> fromId;
};

/// Keeps the latest `maxCount` messages.
class WorldChatList : public DataList<WorldChatMessage> {
public:
    const std::size_t maxCount;
    /// Written when a message has been appended.
    Property<bool> insertFlag{false};

    void add(WorldChatMessage message) {
        if (count() >= maxCount) remove(0);
        DataList::add(std::move(message));
        insertFlag.set(true);
    }
    virtual void remove(std::size_t position) { DataList::remove(position); }

protected:
    explicit WorldChatList(std::size_t capacity) : maxCount(capacity) {}
    ~WorldChatList() = default;
};

class WorldChatHistory final : public WorldChatList, public Singleton<WorldChatHistory> {
public:
    WorldChatHistory() : WorldChatList(50) {}

    /// Written when the oldest message has left.
    Property<bool> removeFlag{false};

    void remove(std::size_t position) override {
        WorldChatList::remove(position);
        removeFlag.set(true);
    }
};

/// Announcements only.
class WorldChatGongGao final : public WorldChatList, public Singleton<WorldChatGongGao> {
public:
    WorldChatGongGao() : WorldChatList(10) {}
};

} // namespace mj
