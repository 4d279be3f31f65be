// What the lobby announces: system notices, the number of activities, and a newer version.
#pragma once

#include "base/global.h"
#include "model/data_list.h"
#include "model/model_rows.h"
#include "platform/http_transport.h"

#include <string>

namespace mj {

struct Notice {
    std::string title;
    std::string content;
    int link_type = 0;        ///< where touching the link leads
    std::string link_content; ///< the link's text
    std::string start_time;   ///< a date, shown before the title

    void json(auto& io) {
        io("title", title)("content", content)("link_type", link_type)("link_content", link_content)("start_time",
                                                                                                     start_time);
    }
};

using NoticeData = DataList<Notice>;

struct ActivitiesData {
    Property<int> actnum{0};

    void clear() { actnum.reset(); }
};

class UpdateData {
public:
    bool init = false;
    /// Of the last reply, also a refused one; 1 when it held an offer.
    int status = 0;
    /// There is a newer version.
    bool update = false;
    /// Its popup cannot be closed.
    bool force = false;
    std::string verstr;
    std::string title;
    std::string desc;
    /// A reward for having updated can be claimed.
    bool award = false;
    std::string awardstr;
    /// 1 goes through the update service, which is handed `umeng`; anything else downloads the package.
    int mode = 0;
    int umeng = 0;

    /// The package or the store page; empty unless it is a web address.
    const std::string& url() const { return m_url; }
    void setUrl(std::string_view address) { m_url = isWebUrl(address) ? address : ""; }

private:
    std::string m_url;
};

inline Global<NoticeData> MyNoticeData;
inline const bool kNoticeDataModel = modelRow(MyNoticeData);
inline Global<ActivitiesData> MyActivitiesData;
inline const bool kActivitiesDataModel = modelRow(MyActivitiesData, kClearedAtLogout);
inline Global<UpdateData> MyUpdateData;
inline const bool kUpdateDataModel = modelRow(MyUpdateData);

} // namespace mj
