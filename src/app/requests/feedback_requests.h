// The requests to the customer service's feedback desk, which go over plain HTTP rather than the game's connection.
// Their answers fill `MyFeedbackData`, and `FeedbackSent` tells of each question sent.
#pragma once

#include <cstdint>
#include <string_view>

namespace mj {

/// Asks for the list again, without the shade; the device's description goes with it. The answer replaces the list.
void requestFeedbackList();
/// Sends a question, in UTF-8 as every text here is, without the shade and beside any still under way. Gives the id
/// that its `FeedbackSent` names, or 0 when nothing went out.
std::uint64_t sendFeedback(std::string_view question, std::string_view contact);
/// The player's word on a question the service answered; nobody waits for the answers.
void solveFeedback(std::string_view id, bool solved);
void voteFeedback(std::string_view id, int score);
/// The device sends the picture at `path` for the question `fid`, and answers under `native::kUploadFeedImage`.
void uploadFeedbackPicture(std::int64_t fid, std::string_view path);

} // namespace mj
