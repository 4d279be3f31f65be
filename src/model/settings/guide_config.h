// What the new-player guide remembers of each user: whether the rule-set chooser and the invitation to bind a phone
// have been shown, whether the table's tips are off, and how often each tip has been shown.
#pragma once

#include "base/files.h"
#include "base/global.h"
#include "model/model_rows.h"
#include "protocol/user_id.h"

#include <map>
#include <string>
#include <string_view>

namespace mj {

/// One dictionary for each user, "GuideConfig" and the decimal id. Before the first `load` every flag is 1.
class GuideConfig : public Singleton<GuideConfig> {
public:
    /// Tips and first entries, each a count of 0 until it is stored.
    static constexpr std::string_view kCounters[] = {
        "firstEnterGbmj",    "firstEnterGdmjTdh", "firstEnterGdmjJph",  "firstEnterShmj",    "firstOutCardGbmj",
        "firstOutCardGdmj",  "firstOutCardShmj",  "firstOutCardHbmj",   "firstMingGangGdmj", "firstAnGangGdmj",
        "firstBuyHorseGdmj", "firstChengBaoShmj", "firstKaiBaoShmj",    "firstHuangFanShmj", "firstLeZiShmj",
        "firstNotChiHbmj",   "firstMingGangHbmj", "firstAnGangHbmj",    "firstJieSuanHbmj",  "firstChooseLaiziWhmj",
        "firstOutLaiziWhmj", "firstTwoLaiziWhmj", "firstHaveZhongWhmj", "firstOutZhongWhmj", "firstKaiKouWhmj",
        "firstKaiJuWhmj",
    };

    /// 1 turns every tip at the table off. Nothing here sets it.
    int isFinish = 1;
    /// 0 while the rule-set chooser is still due for this user.
    int guidePopued = 1;
    /// 0 while the invitation to bind a phone is still due.
    int bindPopued = 1;

    /// Reads the user's dictionary; what it lacks reads as served, and as never counted. Nobody's id (0, or the -1 of
    /// a missing field) has no dictionary: the flags keep their values before any load, and nothing is saved.
    void load(UserId user);
    /// Writes every key to the dictionary of the user of the last `load`, at once but on a thread of its own, as a tip
    /// is counted in the frame that shows it.
    void save() const;

    int count(std::string_view counter) const;
    /// One more showing of a tip.
    void raise(std::string_view counter);

private:
    std::string m_name;
    std::map<std::string, int, std::less<>> m_counts;
    /// Last, so that it has written everything before the rest goes.
    mutable FileWriter m_writer;
};
inline const bool kGuideConfigModel = modelRow<GuideConfig>();

} // namespace mj
