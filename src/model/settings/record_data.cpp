/*
 * Keeps the signed-in user's records in memory, newest first, and stores the whole list as a JSON
 * array in a dictionary for each user. `addRecord` loads first if the user has changed, and
 * `getAllRecord` always reads the stored copy again. Writes go through `m_writer`, which `load`
 * flushes before it reads.
 */
#include "model/settings/record_data.h"

#include "base/log.h"
#include "engine/dict.h"
#include "model/model_rows.h"
#include "model/player/user_data.h"

namespace mj {
namespace {

constexpr Logger logger = overridePrint("RecordData");
/// The dictionary's name, before the user id, and its one key.
constexpr char kRecordData[] = "kRecordData";
constexpr char kRecordDataPrefix[] = "kRecordDataPrefix";

Dict dictOf(UserId user) {
    return Dict(kRecordData + std::to_string(user.value));
}

} // namespace

Global<RecordData> MyRecordData;
const bool kRecordDataModel = modelRow(MyRecordData);

void RecordData::addRecord(MoneyRecord record, bool isGameOver) {
    // After a change of account the list in memory is the former user's, and saving it would mix
    // the two.
    if (m_user != MyUserData->id.get()) load();

    if (isGameOver) {
        // The count goes on after the list has been cut to its limit: with 52 interim records only
        // 50 are left to erase.
        const auto interim = static_cast<std::ptrdiff_t>(std::min(m_cacheRecordCount, m_records.size()));
        m_records.erase(m_records.begin(), m_records.begin() + interim);
    }
    // Of several final records only the first erases the interim ones; the next finds a count of 0
    // and joins it.
    m_cacheRecordCount = isGameOver ? 0 : m_cacheRecordCount + 1;
    m_records.insert(m_records.begin(), std::move(record));
    if (m_records.size() > kMaxRecords) m_records.resize(kMaxRecords);
    save();
}

const std::vector<MoneyRecord>& RecordData::getAllRecord() {
    load();
    // The reference is to the member, which the next load clears and fills again.
    return m_records;
}

void RecordData::load() {
    m_user = MyUserData->id.get();
    m_records.clear();
    m_cacheRecordCount = 0;
    // The stored copy is read again: it must hold what was added.
    m_writer.flush();
    if (!m_user.valid()) return logger.printInfo("获取本地牌局纪录Userid为空");

    Dict dict = dictOf(m_user);
    dict.load();
    const Json stored = Json::decode(dict.getString(kRecordDataPrefix));
    if (!stored.exists()) logger.printInfo("获取本地牌局纪录为空");
    for (const Json& row : stored.items()) {
        m_records.push_back({UserId{row["userId"].asInt()}, row["iTurnMoney"].asInt64(), row["name"].asString(),
                             row["time"].asInt64()});
    }
}

void RecordData::save() const {
    Json rows = Json::array();
    for (const MoneyRecord& record : m_records) {
        rows.push(Json::object({{"userId", record.userId.value},
                                {"iTurnMoney", record.iTurnMoney},
                                {"name", record.name},
                                {"time", record.time}}));
    }
    Dict dict = dictOf(m_user);
    dict.setString(kRecordDataPrefix, rows.encode());
    dict.saveLater(m_writer);
}

} // namespace mj
