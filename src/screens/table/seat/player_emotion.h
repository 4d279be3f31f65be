// A drawn figure for another player's seat: a boy or a girl in stacked picture layers, drawn for the side of the
// table where the seat is and sometimes wearing a decoration, whose face plays short emotions. The right seat shows
// the left side's art mirrored.
#pragma once

#include "screens/table/seat/emotion_config.h"
#include "ui/widgets/button.h"

#include <string>

namespace mj {

class Image;
class Node;
class Timer;
class UserData;

class PlayerEmotion : public Button {
public:
    static constexpr Millis kFrame = 200ms;

    using Button::Button;

    /// Before `setSex`.
    PlayerEmotion& setSeatId(LocalSeat seat);
    /// Builds the layers; another sex builds them again, with a new draw of the decoration.
    PlayerEmotion& setSex(int sex);
    /// One of the occasion's emotions on the face; dropped while another plays.
    void playEmotion(EmotionType type);

    struct Picture {
        std::string path;
        bool mirrored = false;
    };
    Picture getPlayerImage(int sex, int folder, int number) const;

    /// Offered to whoever shows the figure; the figure itself does not read it.
    UserData* userData = nullptr;

    Node* layers() const { return m_layers.get(); }
    Image* faceLayer() const { return m_face.get(); }
    bool isPlaying() const { return static_cast<bool>(m_ticks); }

private:
    Image& addLayer(int sex, int folder, int number);

    LocalSeat m_seat{2};
    std::optional<int> m_sex;
    Handle<Node> m_layers;
    Handle<Image> m_face;
    std::string m_facePath;
    Handle<Timer> m_ticks;
};

} // namespace mj
