// One mahjong tile on screen: a body picture in the perspective of its place, with the tile's face centred on it.
// The hand panels build every hand, meld and river tile from it, and so do the views and popups that show tiles.
// Pictures are frames of the tile atlas, named without the atlas ("my_hand_bg.png").
#pragma once

#include "protocol/packets/ting.h"
#include "protocol/tile.h"
#include "ui/widgets/image.h"
#include "ui/widgets/node.h"

#include <optional>
#include <string>

namespace mj {

class Card : public Node {
public:
    /// How far a raised tile stands above its resting place.
    static constexpr float kUpDistance = 40;
    /// The bottom of a resting tile that does not answer the finger.
    static constexpr float kTouchFoot = 15;
    static constexpr int kUpLevel = 41;
    static constexpr int kDownLevel = 40;

    /// Without a face format, or for a value without a face (a face-down tile, 0, or a stray byte), the tile is a
    /// body only.
    explicit Card(Tile value = kHiddenTile, std::string bgFrame = {}, std::string faceFormat = {}, int faceIndex = 1);

    /// The face's frame: the format filled with the face index and the tile byte.
    static std::string getImageFile(const std::string& format, int faceIndex, Tile value);
    /// The atlas path of a frame of the tile atlas.
    static std::string atlasPath(const std::string& frame);

    // Pictures

    /// Either part may be left empty. A flower shown on a tile does not become its value.
    Card& resetImageByValueAndType(Tile value, const std::string& faceFormat, const std::string& bgFrame = {});
    /// Shows the face with that frame.
    void resetImageCard(const std::string& frame);
    void setFaceIndex(int index) { m_faceIndex = index; }
    int getFaceIndex() const { return m_faceIndex; }
    /// Turns the tile over: the body shows `frame` and the face hides, until `gaiPaiOver`.
    void gaiPai(const std::string& frame);
    void gaiPaiOver();
    bool isCovered() const { return m_covered; }
    void hideDesign();
    void showDesign();
    /// Shows the face again after that long.
    void durationShowDesin(Millis delay);
    /// Turns the face about its centre; without a face nothing happens.
    void setRotation(float degrees);
    /// Places the face that far from the middle of the body.
    Card& shiftCardMove(float x, float y);
    Image* getCardImage() const { return m_face.get(); }
    Image& getBackground() const { return *m_bg; }
    const std::string& getBgFrame() const { return m_bgFrame; }
    /// Empty without a face.
    std::string getFaceFrame() const;

    // Value

    Tile getValue() const { return m_value; }
    Card& setValue(Tile value) {
        m_value = value;
        return *this;
    }
    bool isDingQueCard(DingQueType lack) const { return lack != DingQueType::NONE && m_value.belongsTo(lack); }

    // Size

    /// The body's size as drawn.
    Size getSize() const override;
    Size getOriginSize() const override { return getSize(); }
    Card& scaleBgTo(float sx, float sy);
    Card& scaleCardTo(float sx, float sy);
    /// Both body and face, relative to their pictures' own sizes.
    Card& setScale(float scale);
    float getTileScale() const { return m_scale; }

    // Place. The resting place is `setOriginPos` of the drawing.

    /// Where the body lies against the tile's position; also chooses the touch rectangle.
    Card& setBgAlign(Align align);
    Align getBgAlign() const { return m_bgAlign; }
    Card& shiftMove(float dx, float dy);
    /// Raised and moved by the finger's offset.
    Card& selectCardUpDiff(float dx, float dy);
    Card& savePos();
    Vec2 getSavePos() const { return m_savePos; }
    void saveDstPos(Vec2 pos) { m_dstPos = pos; }
    std::optional<Vec2> getDstPos() const { return m_dstPos; }
    bool isPosChanged() const { return !m_dstPos || getPos() != *m_dstPos; }
    /// The middle of the face on the screen; (0, 0) without a face.
    Vec2 getImgPos() const;
    Size getImgSize() const;
    /// The top left corner of the body within the tile's parent.
    Vec2 bodyOrigin() const;

    // Raising, for the player's own hand

    /// Gives the width gained, 0 with `noScale`.
    float setUp(bool noScale = false);
    void setDown();
    bool isUp() const { return m_up; }
    /// Back to the resting place, raised or not.
    void backToOrigin();

    // Marks

    void setOuted(bool outed) { m_outed = outed; }
    bool isOuted() const { return m_outed; }
    void setTingInfo(std::optional<std::vector<TingHint>> info) { m_tingInfo = std::move(info); }
    const std::optional<std::vector<TingHint>>& getTingInfo() const { return m_tingInfo; }
    void setTingTipIcon();
    void clearTingTipIcon();
    bool hasTingTipIcon() const { return static_cast<bool>(m_tingTip); }
    void setLightColor();
    /// Not on a won tile.
    void setDarkColor();
    void setHuColor();
    bool isHuColor() const { return m_won; }
    /// The body's tint.
    Color getTint() const;
    /// Wuhan's glow on a wildcard.
    void addLaiZiAnim();

    /// Whether a point in the parent's coordinates hits the tile.
    bool containsPoint(Vec2 point) const;

protected:
    void initView() override;

private:
    void placeBody();
    void placeFace();
    void showFace(const std::string& frame);

    Tile m_value;
    std::string m_bgFrame;
    std::string m_faceFormat;
    int m_faceIndex = 1;
    Handle<Image> m_bg;
    Handle<Image> m_face;
    Handle<Image> m_tingTip;
    Handle<Image> m_glow;
    Handle<DrawingImage> m_glowFrames;
    Vec2 m_faceShift;
    Vec2 m_faceScale{1, 1};
    Vec2 m_bgScale{1, 1};
    float m_scale = 1;
    Align m_bgAlign = kAlignTopLeft;
    Vec2 m_savePos;
    std::optional<Vec2> m_dstPos;
    std::optional<std::vector<TingHint>> m_tingInfo;
    bool m_up = false;
    bool m_outed = false;
    bool m_won = false;
    bool m_covered = false;
};

} // namespace mj
