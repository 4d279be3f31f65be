// The 27 chat faces: how each one plays, and the frame player that shows one beside a seat.
#pragma once

#include "anim/animation_base.h"

#include <array>
#include <functional>
#include <string>

namespace mj {

class Image;

/// One face of the table: its frames, how many times they are cycled and how long one cycle was meant to take.
struct FaceRow {
    int imgCount = 0;
    int playCount = 0;
    Millis ms{};
};

inline constexpr int kFaceCount = 27;

/// Faces 1 to 27 at index 0 to 26.
extern const std::array<FaceRow, kFaceCount> faceQConfigArray;

/// The row of face `face`, or null outside 1 to 27.
const FaceRow* faceRow(int face);
/// The frame-name format of a face: "expression", the face number and "0%02d.png".
std::string faceFrameFormat(int face);
/// The name of frame `frame` (from 1) of a face, as the expression atlas holds it.
std::string faceFrameName(int face, int frame);

/// What `AnimFace::play` takes.
struct FaceParams {
    Vec2 pos{};
    /// Frames.
    int num = 1;
    int playCount = 1;
    /// A frame-name format with one number field.
    std::string faceName;
    /// Carried with the face; the step stays `AnimFace::kStep`.
    Millis duration{};
    std::function<void()> onComplete;

    /// The parameters of face `face` (1 to 27) at `pos`.
    static FaceParams of(int face, Vec2 pos);
};

/// Steps through a face's frames every 120 ms, `playCount` cycles, holds the last picture a moment and goes.
class AnimFace : public Animation<FaceParams> {
public:
    static constexpr AnimationTag kTag = AnimationTag::ChatFace;
    static constexpr Millis kStep = 120ms;
    /// Steps the last picture stays after the cycles.
    static constexpr int kHold = 4;
    /// Where the frames lie.
    static constexpr const char* kAtlas = "expression/";

    void play(const FaceParams& params) override;
    void stop() override;

    /// The frame shown now, from 0.
    int shownFrame() const { return m_shown; }

protected:
    void load(const FaceParams& params) override;

private:
    void show(int frame);

    FaceParams m_params;
    std::vector<std::string> m_frames;
    Handle<Image> m_face;
    int m_shown = 0;
    Scope m_steps{*this};
};

} // namespace mj
