/*
 * Registers the feedback list to be cleared at logout, and reads a service's text field as a
 * number to tell whether it is zero.
 */
#include "model/social/feedback_data.h"
#include "model/model_rows.h"

#include <charconv>

namespace mj {

Global<FeedbackData> MyFeedbackData;
const bool kFeedbackDataModel = modelRow(MyFeedbackData, kClearedAtLogout);

bool FeedbackEntry::isZero(const std::string& value) {
    double number = 1;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, number);
    // "0" and "0.0" are zero; "0x" is not, since parsing stops early.
    return error == std::errc() && stop == end && number == 0;
}

} // namespace mj
