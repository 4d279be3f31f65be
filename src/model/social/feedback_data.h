// The player's feedback to the customer service with the service's answers, as the feedback view lists them. It is
// kept for the run only, and asked for afresh whenever a feedback view is built.
#pragma once

#include "base/global.h"
#include "base/property.h"
#include "model/data_list.h"

#include <memory>
#include <string>

namespace mj {

/// One question. The view and its row share the record, and the row writes the player's answers into it. The
/// service's fields come as texts or numbers and are kept as texts; one that was missing is the empty text.
struct FeedbackEntry {
    std::string id; ///< the service's; empty for a question sent from this run's view
    std::string question;
    std::string answer; ///< the service's reply, empty while there is none
    std::string votescore;
    std::string readed; ///< "0" until the player has said whether the question is solved

    /// Whether the player is still asked for something: only once the service has answered.
    bool asksSolved() const { return !answer.empty() && isZero(readed); }
    bool asksVote() const { return !answer.empty() && isZero(votescore); }

    /// Read as a number: the empty text, or one that is no number, is not 0.
    static bool isZero(const std::string& value);
};

/// Where the list stands since it was last asked for.
enum class FeedbackListState { Loading, Failed, Loaded };

class FeedbackData : public DataList<std::shared_ptr<FeedbackEntry>> {
public:
    Property<FeedbackListState> state{FeedbackListState::Loading};
};

extern Global<FeedbackData> MyFeedbackData;

} // namespace mj
