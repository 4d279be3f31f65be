// What every web-API reply handler is given and does: the answer {status, msg, data} read into a struct at the edge,
// judged, told to the player, and its data put into the models.
#pragma once

#include "base/global.h"
#include "base/json_fields.h"
#include "protocol/coins.h"
#include "protocol/command.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace mj {
namespace replies {

/// Shows `message` as it stands, or `fallback` when it is empty. Nothing when both are.
void toastMessage(std::string_view message, std::string_view fallback = {});
/// `good`, or else shows `message` unless `quiet` asks for silence.
bool answerOk(bool good, std::string_view message, bool quiet);

} // namespace replies

/// An answer whose data the handler does not read.
struct NoFields {
    void json(auto& /*io*/) {}
};

/// The data of an answer that gives the player's new coin total, if it does.
struct CoinTotal {
    std::optional<Coins> money;
    void json(auto& io) { io("money", money); }
};

/// The envelope of every web-API answer, with its data read as `Data`.
template <class Data>
struct WebAnswer {
    int status = 0;
    std::string msg;
    /// Which of its acts a command that has several answers.
    std::string act;
    /// The answer had data, other than a plain false.
    bool hasData = false;
    Data data{};

    /// "status" is 1, whatever the data.
    bool succeeded() const { return status == 1; }
    /// It succeeded with data; otherwise the server's message shows, unless `quiet`.
    bool ok(bool quiet = false) const { return replies::answerOk(succeeded() && hasData, msg, quiet); }
    /// Shows the server's message, or `fallback` when it gave none.
    void toast(std::string_view fallback = {}) const { replies::toastMessage(msg, fallback); }
};

/// Reads `reply` leniently: whatever it lacks or holds in another shape keeps the struct's defaults.
template <class Data>
WebAnswer<Data> readAnswer(const Json& reply) {
    WebAnswer<Data> answer;
    JsonReader io(reply);
    io("status", answer.status)("msg", answer.msg)("act", answer.act)("data", answer.data);
    const Json& data = reply["data"];
    answer.hasData = data.exists() && !(data.isBool() && !data.asBool());
    return answer;
}

/// The handler of each command, which takes the answer as a struct. The JSON of a reply stops here.
class ReplyTable {
public:
    using Decoder = std::function<void(const Json& reply)>;

    /// A later handler for the same command takes the place of the earlier one.
    template <class Data>
    void on(WebCommand command, void (*handler)(const WebAnswer<Data>&)) {
        m_handlers.insert_or_assign(command, [handler](const Json& reply) { handler(readAnswer<Data>(reply)); });
    }

    /// The handler of a list that the answer gives whole, a record an element of its data: the records take the
    /// place of those held and the list's `init` turns true. A refusal leaves the list as it is and shows the
    /// server's message, unless `quiet`.
    template <class List>
    void onList(WebCommand command, Global<List>& list, bool quiet = false) {
        using Records = std::remove_cvref_t<decltype(list->getData())>;
        m_handlers.insert_or_assign(command, [&list, quiet](const Json& reply) {
            WebAnswer<Records> answer = readAnswer<Records>(reply);
            if (!answer.ok(quiet)) return;
            list->assign(std::move(answer.data));
            list->init.set(true);
        });
    }

    /// Reads `reply` and runs the handler of `command`, if it has one.
    void handle(WebCommand command, const Json& reply) const {
        if (const auto found = m_handlers.find(command); found != m_handlers.end()) found->second(reply);
    }

    /// Takes the handlers of `other`; a command that both handle throws `std::logic_error`.
    void take(const ReplyTable& other);

    bool has(WebCommand command) const { return m_handlers.contains(command); }
    std::size_t size() const { return m_handlers.size(); }
    auto begin() const { return m_handlers.begin(); }
    auto end() const { return m_handlers.end(); }

private:
    std::map<WebCommand, Decoder> m_handlers;
};

/// The handlers that features declare beside themselves, in a file that the program links with the feature:
///
///     const bool kMottoReply = replyRow(MottoRequest::command, onMotto);
///     const bool kOpponentsReply = replyRow(RecentOpponentsRequest::command, MyRecentOpponentData);
///
/// the latter for a model list that the answer gives whole (`ReplyTable::onList`). `replyHandlers` adds them to those
/// of the families. A command handled twice throws `std::logic_error`.
ReplyTable& declaredReplies();

template <class Data>
bool replyRow(WebCommand command, void (*handler)(const WebAnswer<Data>&)) {
    ReplyTable one;
    one.on(command, handler);
    declaredReplies().take(one);
    return true;
}
template <class List>
bool replyRow(WebCommand command, Global<List>& list) {
    ReplyTable one;
    one.onList(command, list);
    declaredReplies().take(one);
    return true;
}

} // namespace mj
