/*
 * Chooses between a downloaded picture and a default, and keeps `headName` in step with the
 * choice. `bindHead` shows what is there, then starts the download of a missing file; its arrival
 * writes `headName`, which calls `show` again.
 */
#include "model/head_data.h"

#include "base/cache_names.h"
#include "model/model_host.h"
#include "platform/http_transport.h"

namespace mj {
namespace {

/// The server's stock avatars count as no picture, so that ours show.
bool namesPicture(std::string_view url) {
    return isWebUrl(url) && url.find("default_man_v1.png") == url.npos && url.find("default_women_v1.png") == url.npos;
}

} // namespace

void HeadData::setSex(Sex value) {
    m_sex.set(value);
    headName.set(getHeadName());
}

void HeadData::setHeadUrl(std::string url) {
    // Has to come first: the next line moves `url` away, and `getHeadName` reads the new file
    // name.
    m_md5Name = namesPicture(url) ? getMd5ImageName(kHeadImagePrefix, pictureKey(), url) : "";
    m_headUrl.set(std::move(url));
    headName.set(getHeadName());
}

void HeadData::setHeadUrlFrom(const std::string& big, const std::string& small) {
    setHeadUrl(big.empty() ? small : big);
}

bool HeadData::isCached() const {
    return !m_md5Name.empty() && modelHost().isFileExist(kHeadImageFolder, m_md5Name);
}

bool HeadData::checkHeadImage() const {
    return m_md5Name.empty() || isCached();
}

std::string HeadData::getHeadName() const {
    return isCached() ? kHeadImageFolder + m_md5Name : getDefaultImage();
}

std::string HeadData::getDefaultImage() const {
    return sex.get() == Sex::Man ? "common/male.png" : "common/female.png";
}

void HeadData::checkHeadAndDownload() {
    if (checkHeadImage()) return;
    modelHost().downloadImage(*this, headUrl.get(), kHeadImageFolder, m_md5Name, [this, name = m_md5Name](bool stored) {
        // The address may change while the download runs; comparing the names drops a picture that
        // is no longer wanted.
        if (stored && name == m_md5Name) headName.set(kHeadImageFolder + name);
    });
}

void HeadData::bindHead(const Owner& owner, std::function<void(const std::string&)> show) {
    headName.edit() = getHeadName();
    headName.bindNow(owner, [self = Handle(*this), show = std::move(show)](const std::string& file) {
        show(file);
        // Tested after `show`, since that callback may have ended this model.
        if (self) self->checkHeadAndDownload();
    });
}

} // namespace mj
