// What the marquee has shown lately.
#pragma once

#include "base/global.h"
#include "base/signal.h"
#include "model/constants.h"
#include "model/data_list.h"
#include "model/model_rows.h"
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
inline const bool kWorldChatHistoryModel = modelRow<WorldChatHistory>();

/// The marquee's waiting messages, in play order. The server's pushes fill it; the marquee plays from its head.
class MsgQueue : public Singleton<MsgQueue> {
public:
    /// Appends, and sorts unless told not to. Leaving exactly one message waiting emits `arrived`.
    void push(WorldChatMessage record, bool avoidSort = false) {
        m_queue.push_back(std::move(record));
        if (!avoidSort) sort();
        if (m_queue.size() == 1) arrived.emit();
    }
    std::optional<WorldChatMessage> pop() {
        if (m_queue.empty()) return std::nullopt;
        WorldChatMessage first = std::move(m_queue.front());
        m_queue.erase(m_queue.begin());
        return first;
    }
    /// By ascending priority; equal ones keep their order of arrival.
    void sort() { std::ranges::stable_sort(m_queue, {}, &WorldChatMessage::priority); }
    bool isEmpty() const { return m_queue.empty(); }
    void clean() { m_queue.clear(); }
    std::size_t getCount() const { return m_queue.size(); }
    const std::vector<WorldChatMessage>& messages() const { return m_queue; }

    /// The marquee starts on this when it is idle.
    Signal<> arrived;

private:
    std::vector<WorldChatMessage> m_queue;
};
inline const bool kMsgQueueModel = modelRow<MsgQueue>();

/// Announcements only.
class WorldChatGongGao final : public WorldChatList, public Singleton<WorldChatGongGao> {
public:
    WorldChatGongGao() : WorldChatList(10) {}
};
inline const bool kWorldChatGongGaoModel = modelRow<WorldChatGongGao>();

} // namespace mj
