// What the feedback desk's answers change: the list of the player's feedback, and the word that a question went in.
#include "app/replies/reply_families.h"
#include "app/replies/reply_messages.h"
#include "base/json_fields.h"
#include "engine/event_dispatcher.h"
#include "model/social/feedback_data.h"
#include "net/http_module.h"

namespace mj::replies {
namespace {

// The texts are taken over as they come: `onFeedbackList` copies each one unchanged into a
// `FeedbackEntry`, with `msgtitle` as the question and `rptitle` as the answer.
struct FeedbackRow {
    std::string id;
    std::string msgtitle;
    std::string rptitle;
    std::string votescore;
    std::string readed;
    void json(auto& io) {
        io("id", id)("msgtitle", msgtitle)("rptitle", rptitle)("votescore", votescore)("readed", readed);
    }
};

struct FeedbackList {
    std::vector<FeedbackRow> ret;
    void json(auto& io) { io("ret", ret); }
};

struct SentFeedback {
    struct Ret {
        std::int64_t fid = 0;
        void json(auto& io) { io("fid", fid); }
    } ret;
    void json(auto& io) { io("ret", ret); }
};

void onFeedbackList(const HttpResult& result) {
    // A failed request drops the entries of an earlier load, and does so before the state changes,
    // so whoever reacts to `Failed` finds the list already empty.
    if (!result.success) {
        MyFeedbackData->clear();
        return MyFeedbackData->state.set(FeedbackListState::Failed);
    }
    std::vector<std::shared_ptr<FeedbackEntry>> entries;
    // A successful result whose "ret" is no array counts as an empty list: the loop is skipped and
    // the state still becomes `Loaded`, not `Failed`.
    if (result.data["ret"].isArray()) {
        for (const FeedbackRow& row : fromJson<FeedbackList>(result.data).ret) {
            entries.push_back(std::make_shared<FeedbackEntry>(FeedbackEntry{.id = row.id,
                                                                            .question = row.msgtitle,
                                                                            .answer = row.rptitle,
                                                                            .votescore = row.votescore,
                                                                            .readed = row.readed}));
        }
    }
    // The entries go in before the state turns `Loaded`, so that a reader woken by the state sees
    // the new list.
    MyFeedbackData->assign(std::move(entries));
    MyFeedbackData->state.set(FeedbackListState::Loaded);
}

} // namespace

void addFeedbackReplies(const Owner& owner) {
    listen<HttpResult>(owner, [](const HttpResult& result) {
        // The listener hears every `HttpResult`, so it picks by command and lets all others pass.
        if (result.command == HttpCommand::GetFeedbackList) return onFeedbackList(result);
        if (result.command != HttpCommand::SendFeedback) return;
        // The body is parsed only on success. A failed request gives `failed` true and `fid` 0; a
        // successful one with a "fid" of -1 gives `failed` false and `fid` 0, which the screens
        // take as a refusal.
        const std::int64_t fid = result.success ? fromJson<SentFeedback>(result.data).ret.fid : 0;
        dispatch(
            FeedbackSent{.request = result.request, .failed = !result.success, .fid = std::max<std::int64_t>(fid, 0)});
    });
}

} // namespace mj::replies
