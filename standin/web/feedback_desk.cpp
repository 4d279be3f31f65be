/*
 * Answers form posts at one address of the server's site and keeps the tickets that come of them
 * in memory. A request passes through take, which decodes the signed record, finds the player by
 * session, checks the game and then picks the method by name. Listing and asking work on the
 * player's whole list, while closing, rating and adding a picture first need a ticket that belongs
 * to that player. Ids come from one counter shared by all players, which is why answer can find a
 * ticket by its id alone.
 */
#include "standin/web/feedback_desk.h"

#include "base/json.h"
#include "base/text.h"
#include "standin/plain_text.h"
#include "standin/server.h"

namespace mj::standin {
namespace {

constexpr std::string_view kGame = "rwtk";

// Gives -1 for anything but a hex digit, which formField uses to tell a real escape from a stray
// percent sign.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// A field of a form-encoded body: "+" is a space and "%XX" a byte.
std::string formField(std::string_view body, std::string_view name) {
    // The body is split before anything is decoded, so an ampersand sent as "%26" stays inside its
    // value.
    for (const std::string& pair : split(body, "&")) {
        const std::size_t equals = pair.find('=');
        if (equals == std::string::npos || std::string_view(pair).substr(0, equals) != name) continue;
        std::string value;
        // Starts after the first equals sign; later ones belong to the value.
        for (std::size_t i = equals + 1; i < pair.size(); ++i) {
            if (pair[i] == '+') {
                value += ' ';
            } else if (pair[i] == '%' && i + 2 < pair.size() && hexValue(pair[i + 1]) >= 0 &&
                       hexValue(pair[i + 2]) >= 0) {
                // "%4A" gives 4 * 16 + 10 = 74, the letter J. The two digits are then skipped here
                // and the percent sign by the loop itself. A percent sign without two hex digits
                // after it is kept as it stands.
                value += static_cast<char>(hexValue(pair[i + 1]) * 16 + hexValue(pair[i + 2]));
                i += 2;
            } else {
                value += pair[i];
            }
        }
        return value;
    }
    return {};
}

/// The signed record: the posted field "api", which a form of files carries as a plain field.
Json recordOf(const SiteRequest& request) {
    const auto field = request.params.find("api");
    return Json::decode(field != request.params.end() ? field->second : formField(request.body, "api"));
}

// Looks only at the leading bytes, the signatures of PNG and JPEG; the rest of the picture is not
// examined.
bool isPicture(std::string_view bytes) {
    return bytes.starts_with("\x89PNG\r\n\x1a\n") || bytes.starts_with("\xff\xd8\xff");
}

SiteReply json(const Json& body) {
    return {200, "application/json", body.encode()};
}

SiteReply refused(int status, std::string text) {
    return {status, "text/plain", std::move(text)};
}

// An id of 0 says that the question was not taken, since real ids start at 1.
Json fidReply(std::int64_t fid) {
    return Json::object({{"ret", Json::object({{"fid", fid}})}});
}

} // namespace

// The handler holds a pointer to this desk, so the desk must outlive the site's use of it and must
// not move.
FeedbackDesk::FeedbackDesk(Server& server) : m_server(server) {
    server.site().on(std::string(kPath), [this](const SiteRequest& request) { return take(request); });
}

const std::vector<FeedbackTicket>& FeedbackDesk::ticketsOf(UserId user) const {
    // The result is a reference, so a player without tickets needs an empty list that outlives the
    // call. Looking up with find also keeps such players out of the map.
    static const std::vector<FeedbackTicket> none;
    const auto found = m_tickets.find(user);
    return found == m_tickets.end() ? none : found->second;
}

// Tickets are filed by player and the id does not tell whose it is, so every list may have to be
// searched. Answering again replaces the earlier answer.
bool FeedbackDesk::answer(std::int64_t fid, std::string text) {
    for (auto& [user, tickets] : m_tickets) {
        for (FeedbackTicket& each : tickets) {
            if (each.fid != fid) continue;
            each.answer = std::move(text);
            return true;
        }
    }
    return false;
}

// Searches this player's tickets only, so another player's id gives null just as an unknown one
// does. The pointer leads into the vector and may dangle once that player's next ticket is added.
FeedbackTicket* FeedbackDesk::ticket(UserId user, std::int64_t fid) {
    const auto found = m_tickets.find(user);
    if (found == m_tickets.end()) return nullptr;
    for (FeedbackTicket& each : found->second)
        if (each.fid == fid) return &each;
    return nullptr;
}

SiteReply FeedbackDesk::take(const SiteRequest& request) {
    const Json record = recordOf(request);
    if (!record.isObject()) return refused(400, "a signed record is wanted");
    const Account* account = m_server.accountOfSession(record["mtkey"].asString());
    if (!account) return refused(403, "no such session");
    const UserId user = account->id;
    const std::string method = record["method"].asString();
    const Json& param = record["param"];
    if (param["game"].asString() != kGame) return refused(400, "not a game of this desk");

    if (method == "Feedback.mGetFeedback") {
        Json list = Json::array();
        for (const FeedbackTicket& each : ticketsOf(user)) {
            list.push(Json::object({{"id", each.fid},
                                    {"msgtitle", each.question},
                                    {"rptitle", each.answer},
                                    {"votescore", each.score},
                                    {"readed", each.closed ? 1 : 0}}));
        }
        return json(Json::object({{"ret", list}}));
    }
    if (method == "Feedback.sendFeedback") {
        const std::string question = param["fwords"].asString();
        const std::string contact = param["fcontact"].asString();
        // Lengths are in bytes: seven Chinese characters of three bytes make 21 and pass the
        // minimum of 20, six make 18 and do not. The question may run over several lines. A
        // failure here is still a reply with status 200, told by its id of 0.
        if (question.size() < kMinQuestion || question.size() > kMaxQuestion ||
            !isPlainText(question, Lines::Several) || contact.size() > kMaxContact || !isPlainText(contact))
            return json(fidReply(0));
        const std::int64_t fid = m_nextFid++;
        m_tickets[user].push_back({.fid = fid, .question = question, .contact = contact});
        return json(fidReply(fid));
    }

    // Everything below works on an existing ticket, so an unknown method with a bad id is answered
    // as a missing ticket, not as a missing method.
    FeedbackTicket* asked = ticket(user, param["fid"].asInt64());
    if (!asked) return refused(404, "no such ticket of this player");
    if (method == "Feedback.mCloseTicket") {
        // Compared as text, so that anything but the two exact values is refused rather than read
        // as a number.
        const std::string solved = param["solved"].asString();
        if (solved != "0" && solved != "1") return refused(400, "solved is 0 or 1");
        asked->closed = true;
        asked->solved = solved == "1";
        return json(Json::object({{"ret", 1}}));
    }
    if (method == "Feedback.mPostScore") {
        const int score = param["score"].asInt();
        if (score != 2 && score != 3 && score != 5) return refused(400, "a score is 2, 3 or 5");
        asked->score = score;
        return json(Json::object({{"ret", 1}}));
    }
    if (method == "Feedback.mSendFeedBackPicture") {
        const auto file = request.files.find("upload");
        if (file == request.files.end() || !isPicture(file->second)) return refused(400, "a picture is wanted");
        if (file->second.size() > kMaxPicture) return refused(413, "the picture is too large");
        // A later picture for the same ticket replaces the earlier one.
        asked->picture = file->second;
        return json(Json::object({{"ret", 1}}));
    }
    return refused(404, "no such method");
}

} // namespace mj::standin
