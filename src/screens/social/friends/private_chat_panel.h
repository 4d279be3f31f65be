// The private chat beside the friend list: a resting picture until a friend is chosen, then the conversation with that
// friend as bubbles (the friend's on the left, the player's own on the right), time marks and the lines of messages
// that did not arrive, and a field to type the next one. A message shows only once the server has answered for it.
#pragma once

#include "base/owner.h"
#include "model/social/personal_chat_data.h"

#include <optional>
#include <string>
#include <vector>

namespace mj {

class BaseLayer;
class DrawingBase;
class EditText;
class ScrollView;

namespace private_chat {

/// The most characters that a message may have.
constexpr std::size_t kMaxCharacters = 30;
/// The width of a bubble's line of text.
constexpr float kRowWidth = 505;

/// How a bubble is laid out for a text that is `width` units wide on one line and takes `rows` lines of `lineHeight`.
struct BubbleSize {
    int rows = 1;
    float width = 0;
    float height = 0;
};
BubbleSize bubbleSize(float width, int rows, float lineHeight);
/// The most lines of text that a bubble of a cell's height holds.
int rowsInCell(float lineHeight, float cellHeight);

} // namespace private_chat

class PrivateChatPanel {
public:
    /// Over `panel`, which holds `view_no_chat` and `view_chat`.
    explicit PrivateChatPanel(DrawingBase& panel);

    /// Makes the friend the partner and shows the conversation; choosing the partner again changes nothing.
    void changeChatFriend(UserId id);
    std::optional<UserId> partner() const { return m_partner; }
    /// The cells of the conversation, top to bottom.
    const std::vector<DrawingBase*>& cells() const { return m_cells; }
    /// What a cell says: a bubble's text, a time mark or the line of a message that did not arrive.
    static std::string cellText(const DrawingBase& cell);

    void sendChatMsg(const std::string& text);

private:
    void showResting();
    void updateChatContent();
    void addOneChatItem(const PersonalChatNodeInfo& node);
    void addBubble(DrawingBase& cell, const PersonalChatNodeInfo& node);
    void addLine(DrawingBase& cell, std::string text);
    void removeOneChatItem();
    void onTyped();
    void clearInput();

    DrawingBase& m_panel;
    EditText& m_input;
    ScrollView* m_content = nullptr;
    std::optional<UserId> m_partner;
    std::vector<DrawingBase*> m_cells;
    float m_contentHeight = 0;
    /// The partner's conversation and name, followed until the partner changes.
    Scope m_following;
};

} // namespace mj
