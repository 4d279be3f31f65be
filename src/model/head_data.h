// The base of every model that shows a picture from the web: a player's avatar, or an item.
#pragma once

#include "base/property.h"
#include "model/constants.h"
#include "protocol/user_id.h"

#include <string>

namespace mj {

class HeadData : public Owner {
    Property<Sex> m_sex;
    Property<std::string> m_headUrl;

public:
    const Property<Sex>& sex = m_sex;
    const Property<std::string>& headUrl = m_headUrl;
    /// The picture to show: the downloaded file, or a default.
    Property<std::string> headName;

    explicit HeadData(Sex initialSex = Sex::Woman) : m_sex(initialSex) {}

    void setSex(Sex value);
    /// The id is part of the file's name, so set it first.
    void setHeadUrl(std::string url);
    /// Takes the big picture's address, or the small one's when that is empty.
    void setHeadUrlFrom(const std::string& big, const std::string& small);

    /// The name of the downloaded file; empty when the address names no picture.
    const std::string& md5Name() const { return m_md5Name; }
    /// True when there is nothing to download.
    bool checkHeadImage() const;
    std::string getHeadName() const;
    virtual std::string getDefaultImage() const;
    /// Writes `headName` when the missing picture has arrived.
    void checkHeadAndDownload();

    /// Calls `show` with the picture now and whenever it changes, downloading it as needed.
    void bindHead(const Owner& owner, std::function<void(const std::string& file)> show);

protected:
    /// The number that goes into the file's name.
    virtual int pictureKey() const { return 0; }

private:
    bool isCached() const;

    std::string m_md5Name;
};

/// The avatar of a player whose id stays the same for the life of the record.
class PlayerHead : public HeadData {
public:
    using HeadData::HeadData;

    UserId id;

private:
    int pictureKey() const override { return id.value; }
};

} // namespace mj
