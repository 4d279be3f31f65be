// The table's chat: a preset phrase, a line of one's own or one of the 27 faces goes to the other players, and the
// lines that the table has heard since the player sat down can be read and deleted. The popup sends nothing itself:
// it asks the room, which sends the packet, and the history fills only from the server's broadcasts.
#pragma once

#include "screens/table/table_doors.h"
#include "ui/windows/popup.h"

#include <string>
#include <vector>

namespace mj {

class EditText;
class ScrollView;
class Text;

class RoomChatPopu : public Popup<RoomChatPopu, RoomChatDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::RoomChat;
    static constexpr int kFaceCount = 27;
    static constexpr std::size_t kMaxLineBytes = 36;
    static constexpr Color kBrown{147, 71, 0};
    /// The face grid: three faces a row in cells of this size, each face this far into its cell.
    static constexpr float kFaceCellWidth = 124;
    static constexpr float kFaceCellHeight = 100;
    static constexpr float kFaceInset = 13;
    static constexpr float kPhraseStep = 65;
    /// From the bottom of one history row to the top of the next.
    static constexpr float kRecordGap = 20;
    static constexpr std::string_view kFolder = "popu/room/roomChat/";

    static constexpr int kPhraseTab = 1;
    static constexpr int kRecordTab = 2;

    using Popup::Popup;

    /// Marks the tab's button and shows its list, as a tap on the button does.
    void selectTab(int tab);
    /// The phrase tab, built on its first showing.
    void initChatView();
    /// The history tab, built on its first showing from the room's history.
    void initRecordView();
    /// The typed line, once its length has been checked; an empty one is refused with a toast.
    void sendChatWord();
    /// A face's button: it is sent when the face pack is there, and otherwise fetched.
    void onFace(int face);
    /// Removes history row `index`, counted from 0, and its record.
    void deleteRecord(std::size_t index);

    /// The typed line cut to whole characters within `kMaxLineBytes`, leading white space left out of the count.
    static std::optional<std::string> cutLine(const std::string& text);

    ScrollView& phraseList() const;
    ScrollView& recordList() const;
    std::size_t recordRows() const { return m_records.size(); }

protected:
    void fill(const Data& data) override;

private:
    void createWordView(const std::vector<std::string>& phrases);
    void createRecordNode();
    void initFaceView();
    void createFaceNode();
    void checkLength();

    Handle<ScrollView> m_phrases;
    Handle<ScrollView> m_recordList;
    std::vector<Handle<DrawingBase>> m_records;
};

} // namespace mj
