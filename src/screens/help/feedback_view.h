// The feedback view: a question to the customer service with the player's contact and one picture, the player's
// earlier questions with the service's answers, and the service's hotline and QQ group. It fills a holder of its
// host, the feedback popup or the help popup's first tab, and asks for the list once, when it is built.
#pragma once

#include "ui/layers/base_layer.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mj {

class EditText;
class EditTextView;
class FeedbackItem;
class Image;
class Mask;
class ScrollView;
class Text;
struct FeedbackEntry;
struct FeedbackSent;

/// The two hosts differ in the contact sent and in the QQ line.
enum class FeedbackHost {
    /// The feedback popup: the contact as typed, and the QQ line always there.
    Popup,
    /// The help popup's tab: the device's description before the contact, and the QQ line only where the server
    /// allows it.
    HelpTab,
};

class FeedbackView : public BaseLayer {
public:
    static constexpr std::size_t kMinQuestionBytes = 20;
    static constexpr std::size_t kMaxQuestionBytes = 200;
    static constexpr std::size_t kMaxContactBytes = 11;
    static constexpr std::string_view kPhotoMask = "feedback/photo_mask.png";

    explicit FeedbackView(FeedbackHost host);

    /// The rows, top first.
    const std::vector<Handle<FeedbackItem>>& rows() const { return m_rows; }
    /// Places the rows from the top, each right under the one before, and scrolls over their whole length.
    void updateFeedbackScrollView();
    void sendFeedbackSolve(FeedbackEntry& entry, bool solved);
    void sendFeedbackVote(FeedbackEntry& entry, int score);
    void onClickSendBtn();
    /// The picture that goes up with the next question that the desk takes.
    const std::string& chosenPicture() const { return m_uploadFeedbackFile; }

protected:
    void initView() override;

private:
    void sendFeedbackMessage(const std::string& question, const std::string& contact);
    void sendFeedbackCallBack(const FeedbackSent& sent);
    void onUploadClick();
    void onPhotoPicked(const std::string& path);
    void onPhotoUploaded(bool succeeded);
    void forgetPicture();
    void showLoading(bool loading);
    void showState();
    /// Rows for the entries, newest first, 10 units apart.
    void updateFeedbackList();
    void setUpServiceLines();

    FeedbackHost m_host;
    EditTextView& m_question;
    EditText& m_contact;
    ScrollView& m_list;
    Text& m_tips;
    Image& m_loading;
    Handle<Mask> m_preview;
    std::vector<Handle<FeedbackItem>> m_rows;

    std::optional<std::string> mLastQuestion;
    /// The questions under way, by request.
    std::map<std::uint64_t, std::string> m_sending;
    std::string m_uploadFeedbackFile;
    bool m_picking = false;
    bool m_uploading = false;
    std::int64_t mFid = 0;
};

} // namespace mj
