// The coins lately won from and lost to other players at Sichuan tables, kept on the device for each account.
#pragma once

#include "base/files.h"
#include "base/global.h"
#include "model/constants.h"
#include "protocol/coins.h"
#include "protocol/user_id.h"

#include <string>

namespace mj {

struct MoneyRecord {
    UserId userId;        ///< the other player
    Coins iTurnMoney = 0; ///< negative for a loss
    std::string name;
    Timestamp time = 0;
};

class RecordData {
public:
    static constexpr std::size_t kMaxRecords = 50;

    /// Stores it at once, on a thread of its own: a hand's end adds several in one frame, which would otherwise wait
    /// for the disk each time. The records of a hand's final settlement replace those made during the hand.
    void addRecord(MoneyRecord record, bool isGameOver);
    /// The signed-in user's, newest first.
    const std::vector<MoneyRecord>& getAllRecord();

private:
    void load();
    void save() const;

    /// Whose records these are.
    UserId m_user;
    std::vector<MoneyRecord> m_records;
    /// How many at the front were made during this hand.
    std::size_t m_cacheRecordCount = 0;
    /// Last, so that it has written everything before the rest goes.
    mutable FileWriter m_writer;
};

extern Global<RecordData> MyRecordData;

} // namespace mj
