/*
 * Has the device read addresses, store pictures and upload dumps, and hands each outcome to the
 * callback that waits for it. A request gets an id, writes its fields into a dictionary named by
 * prefix and id, and only then calls the device. When the hook comes back, the id in the response
 * entry leads to the same dictionary and to the waiting callback, which runs only if its owner
 * still lives. With a dictionary for each request, several can be under way and end in any order.
 */
#include "app/native/native_files.h"

#include "platform/native/native_memory.h"
#include "platform/native/native_names.h"

#include <fmt/format.h>

namespace mj {
namespace {

using namespace native;

// Takes the entry out of the map before its callback runs, so the callback can start a new request
// on the same map, and a second answer with the same id finds nothing.
template <class Map>
auto take(Map& pending, int id) {
    std::optional<typename Map::mapped_type> taken;
    if (const auto found = pending.find(id); found != pending.end()) {
        taken = std::move(found->second);
        pending.erase(found);
    }
    return taken;
}

} // namespace

NativeFiles::NativeFiles(NativeMemory& memory, NativeDevice* device, bool onAndroid)
    : m_memory(memory), m_device(device), m_onAndroid(onAndroid) {}

int NativeFiles::readUrl(const Owner& owner, const std::string& url, Millis timeout, ReadDone done) {
    const int id = ++m_readIds;
    // Without a device the caller still gets a fresh id, but nothing is kept and `done` never
    // runs.
    if (!m_device) return id;
    m_reads[id] = {owner.life(), std::move(done)};
    // Tells the device side which request to start; with id 7 the fields are in the dictionary
    // `kRequestPrefix` followed by 7.
    m_memory.setInt(kRequestExecute, "id", id);
    const std::string dictionary = fmt::format("{}{}", kRequestPrefix, id);
    m_memory.setString(dictionary, "url", url);
    m_memory.setString(dictionary, "timeout", std::to_string(timeout.count()));
    m_device->call(kHttpDownAddReadFile);
    return id;
}

int NativeFiles::downloadPicture(const Owner& owner, const std::string& url, const std::string& folder,
                                 const std::string& name, Millis timeout, PictureDone done) {
    const int id = ++m_pictureIds;
    if (!m_device) return id;
    // Pictures count their ids apart from reads, so both may have an id 1; the separate prefixes
    // and maps keep them from mixing.
    m_pictures[id] = {owner.life(), std::move(done)};
    m_memory.setInt(kImageRequestExecute, "id", id);
    const std::string dictionary = fmt::format("{}{}", kImageRequestPrefix, id);
    m_memory.setString(dictionary, "url", url);
    m_memory.setString(dictionary, "folder", folder);
    m_memory.setString(dictionary, "name", name);
    m_memory.setString(dictionary, "timeout", std::to_string(timeout.count()));
    m_device->call(kDownloadImageFile);
    return id;
}

void NativeFiles::uploadDump(const std::string& appId, const std::string& url, const std::string& filePath,
                             Millis timeout, bool onWifi, const Owner* owner, DumpDone done) {
    if (!m_device || !onWifi || !m_onAndroid) return;
    // An app id of "0" counts as not set, just like an empty one.
    if (appId.empty() || appId == "0" || filePath.empty()) return;
    const int id = ++m_dumpIds;
    // The callback is optional: without an owner or `done` the upload still runs, and its answer
    // finds no entry and is dropped.
    if (owner && done) m_dumps[id] = {owner->life(), std::move(done)};
    const std::string dictionary = fmt::format("{}{}", kDumpRequestPrefix, id);
    m_memory.setString(dictionary, "appId", appId);
    m_memory.setString(dictionary, "url", url);
    m_memory.setString(dictionary, "filePath", filePath);
    m_memory.setString(dictionary, "timeout", std::to_string(timeout.count()));
    // Goes through the common event, so the memory must name the event as well as the id before
    // the call.
    m_memory.setString(kCommonEvent, kCommonEvent, kUploadDumpFile);
    m_memory.setInt(kUploadDumpFile, "id", id);
    m_device->call(kCommonEvent);
}

void NativeFiles::onHook(NativeHook hook) {
    switch (hook) {
    case NativeHook::DownAddReadFile: return onReadDone();
    case NativeHook::DownloadImageFile: return onPictureDone();
    case NativeHook::UploadDumpFile: return onDumpDone();
    // `NativeEvent` handles this one itself and does not pass it on.
    case NativeHook::Call: return;
    }
}

void NativeFiles::onReadDone() {
    // The id of the read that finished, which need not be the one started last.
    const int id = static_cast<int>(m_memory.getInt(kResponse, "id", 0));
    const std::string dictionary = fmt::format("{}{}", kRequestPrefix, id);
    // A missing error code reads as -1, so it does not look like a 0 from the device.
    const int error = static_cast<int>(m_memory.getInt(dictionary, "error", -1));
    const std::string ret = m_memory.getString(dictionary, "ret").value_or("");
    // Everything needed has been copied by now. The dictionary goes even if the owner is gone, so
    // that finished requests do not pile up.
    m_memory.erase(dictionary);
    if (const auto pending = take(m_reads, id); pending && pending->life && pending->done) pending->done(error, ret);
}

void NativeFiles::onPictureDone() {
    const int id = static_cast<int>(m_memory.getInt(kImageResponse, "id", 0));
    const std::string dictionary = fmt::format("{}{}", kImageRequestPrefix, id);
    const int error = static_cast<int>(m_memory.getInt(dictionary, "error", -1));
    // Read from the request's own dictionary, where `downloadPicture` put the folder and name, so
    // the callback need not remember them.
    const std::string folder = m_memory.getString(dictionary, "folder").value_or("");
    const std::string name = m_memory.getString(dictionary, "name").value_or("");
    m_memory.erase(dictionary);
    if (const auto pending = take(m_pictures, id); pending && pending->life && pending->done)
        pending->done(error, folder, name);
}

void NativeFiles::onDumpDone() {
    const int id = static_cast<int>(m_memory.getInt(kUploadDumpFileResponse, "id", 0));
    // `kNoCode` tells the callback that the device left no code.
    const int code = static_cast<int>(m_memory.getInt(fmt::format("{}{}", kDumpRequestPrefix, id), "code", kNoCode));
    if (const auto pending = take(m_dumps, id); pending && pending->life && pending->done) pending->done(code);
}

} // namespace mj
