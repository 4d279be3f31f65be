// The world chat: the lines that the marquee has run, oldest first, and a field from which the player says something
// to everyone online for a trumpet. Red packets in the history are grabbed from their rows, and the player's own are
// sent from here while the server allows them.
#pragma once

#include "app/popup_doors.h"
#include "ui/windows/popup.h"

#include <vector>

namespace mj {

struct WorldChatMessage;
class EditText;
class ScrollView;

class WorldChatPopu : public Popup<WorldChatPopu, WorldChatDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::WorldChatPopu;
    /// Characters that one line may hold.
    static constexpr std::size_t kMaxCharacters = 20;
    static constexpr int kTextSize = 26;
    /// The field gives up this much width to the red-packet button while it shows.
    static constexpr float kRedPacketRoom = 60;
    /// The history is drawn a moment after the popup, so that it opens at once.
    static constexpr Millis kHistoryDelay = 50ms;
    using Popup::Popup;

    /// The rows drawn, oldest first; empty until the history has been drawn.
    std::vector<DrawingBase*> rows() const;
    bool historyShown() const { return m_init; }

protected:
    void fill(const NoData& data) override;
    void refill(const NoData& data) override;
    void onHidenEnd(bool isOtherDismiss) override;

private:
    void onFieldConfirmed(const std::string& text);
    void clearInput();
    void freshChatInputView();
    void send();
    void createHistoryList();
    void addOneChatRecord(const WorldChatMessage& record);
    /// Gives the row's height.
    float addOneRecord(const WorldChatMessage& record, float top);
    void removeChatRecord(std::size_t index);

    Handle<ScrollView> m_list;
    Handle<EditText> m_field;
    std::vector<Handle<DrawingBase>> m_rows;
    float m_contentHeight = 0;
    float m_spaceWidth = 0;
    bool m_init = false;
    std::optional<bool> m_redPacketShown;
};

} // namespace mj
