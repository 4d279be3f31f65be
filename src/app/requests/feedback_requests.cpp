/*
 * Builds the parameters for the feedback desk's list, question, verdict, score and picture
 * requests and sends them off. The common fields come from one helper, and each function adds its
 * own to them. The picture alone goes through the native layer, as a signed record; the others go
 * through the HTTP module. Only the list request touches shared state, marking the list as
 * loading.
 */
#include "app/requests/feedback_requests.h"

#include "app/native/native_event.h"
#include "engine/system.h"
#include "model/constants.h"
#include "model/settings/deployment.h"
#include "model/social/feedback_data.h"
#include "net/http_module.h"
#include "net/php_manager.h"

namespace mj {
namespace {

// Goes with everything but the list request.
constexpr std::string_view kTitle = "feedback content";

/// What every request to the desk carries: which game asks, and of what kind.
Json deskParams(int kind = FEEDBACK_FTYPE) {
    return Json::object(
        {{"appid", FEEDBACK_APPID(System::getPlatform() == kPlatformIOS)}, {"ftype", kind}, {"game", FEEDBACK_GAME}});
}

} // namespace

void requestFeedbackList() {
    // Set before the request leaves, so that nothing the request brings about can be overwritten
    // by Loading.
    MyFeedbackData->state.set(FeedbackListState::Loading);
    Json params = deskParams();
    // The same field carries the player's contact in `sendFeedback`.
    params.set("fcontact", PhpManager::getInstance().getMachineInfo());
    HttpModule::getInstance().execute(HttpCommand::GetFeedbackList, std::move(params), false, true);
}

std::uint64_t sendFeedback(std::string_view question, std::string_view contact) {
    Json params = deskParams();
    params.set("title", kTitle).set("fwords", question).set("fcontact", contact);
    return HttpModule::getInstance().execute(HttpCommand::SendFeedback, std::move(params), false, true);
}

void solveFeedback(std::string_view id, bool solved) {
    Json params = deskParams();
    // The verdict travels as the text "1" or "0", whereas a score is passed as a number.
    params.set("title", kTitle).set("fid", id).set("solved", solved ? "1" : "0");
    HttpModule::getInstance().execute(HttpCommand::SolveFeedback, std::move(params), false, true);
}

void voteFeedback(std::string_view id, int score) {
    Json params = deskParams();
    params.set("title", kTitle).set("fid", id).set("score", score);
    HttpModule::getInstance().execute(HttpCommand::VoteFeedback, std::move(params), false, true);
}

void uploadFeedbackPicture(std::int64_t fid, std::string_view path) {
    Json params = deskParams(FEEDBACK_IMG_FTYPE);
    params.set("title", kTitle).set("fid", fid).set("pfile", path);
    // Signed as the desk's other requests are, so that the desk knows whose question the picture belongs to.
    NativeEvent::getInstance().uploadFeedbackImage(Deployment::getInstance().feedbackUrl, path,
                                                   HttpModule::signedRecord("Feedback.mSendFeedBackPicture", params));
}

} // namespace mj
