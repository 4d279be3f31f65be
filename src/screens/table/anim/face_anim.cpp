/*
 * Holds the table of chat faces and the player that steps through one of them. `FaceParams::of`
 * turns a face number into parameters, `load` expands the name format into a list of files, and
 * `play` swaps the picture on each tick until the cycles and the hold are over.
 */
#include "screens/table/anim/face_anim.h"

#include "ui/widgets/image.h"

#include <cstdio>

namespace mj {

// A row reads frames, cycles, time of a cycle: face 1 has 2 frames shown 7 times, which is 14
// steps.
const std::array<FaceRow, kFaceCount> faceQConfigArray{{
    {2, 7, 300ms},  {8, 2, 1000ms}, {9, 2, 1000ms}, {2, 7, 300ms},   {2, 7, 300ms}, {8, 2, 1000ms}, {6, 2, 900ms},
    {9, 2, 1000ms}, {3, 5, 450ms},  {4, 4, 600ms},  {12, 1, 2000ms}, {4, 3, 600ms}, {4, 4, 600ms},  {14, 2, 1000ms},
    {5, 4, 500ms},  {4, 4, 600ms},  {3, 5, 450ms},  {4, 4, 600ms},   {2, 7, 300ms}, {2, 7, 300ms},  {2, 7, 300ms},
    {7, 2, 1000ms}, {5, 3, 750ms},  {9, 2, 1000ms}, {4, 4, 600ms},   {8, 3, 800ms}, {3, 5, 450ms},
}};

const FaceRow* faceRow(int face) {
    if (face < 1 || face > kFaceCount) return nullptr;
    return &faceQConfigArray[static_cast<std::size_t>(face - 1)];
}

std::string faceFrameFormat(int face) {
    // The field stays unfilled here, for `load` to fill with the frame: face 3 gives
    // "expression30%02d.png", and frame 1 then "expression3001.png".
    return "expression" + std::to_string(face) + "0%02d.png";
}

// Must give the same names as `faceFrameFormat` once its field is filled.
std::string faceFrameName(int face, int frame) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", frame);
    return "expression" + std::to_string(face) + "0" + digits + ".png";
}

FaceParams FaceParams::of(int face, Vec2 pos) {
    const FaceRow* row = faceRow(face);
    // An unknown face gets no frames, which `play` answers by releasing on the next tick.
    if (!row) return {.pos = pos, .num = 0};
    return {.pos = pos,
            .num = row->imgCount,
            .playCount = row->playCount,
            .faceName = faceFrameFormat(face),
            .duration = row->ms};
}

void AnimFace::load(const FaceParams& params) {
    m_params = params;
    removeAllChildren();
    setPos(m_params.pos);
    m_frames.clear();
    for (int frame = 1; frame <= m_params.num; ++frame) {
        char name[64];
        std::snprintf(name, sizeof name, m_params.faceName.c_str(), frame);
        m_frames.push_back(std::string{kAtlas} + name);
    }
    // Without frames there is no first picture to show, and `front` on an empty list would be
    // undefined.
    if (m_frames.empty()) return;
    m_face = add<Image>(m_frames.front());
    m_shown = 0;
}

void AnimFace::show(int frame) {
    m_shown = frame;
    if (m_face) m_face->setFile(m_frames[static_cast<std::size_t>(frame)]);
}

void AnimFace::play(const FaceParams& params) {
    Animation::play(params);
    if (m_frames.empty()) {
        runAfter(m_steps, 0ms, [this] { release(); });
        return;
    }
    // Read from `m_params`, which `load` has filled by now.
    const int total = m_params.playCount * m_params.num;
    runEvery(m_steps, kStep, [this, total](int count) {
        // For face 1 `total` is 14, so the end comes at count 17, four ticks after the one that
        // would have started another cycle.
        if (count >= total + kHold - 1) {
            m_steps.reset();
            // Runs before the release, since the callback lives in this object's own parameters.
            if (m_params.onComplete) m_params.onComplete();
            release();
            return;
        }
        // `load` already shows frame 0, so count 0 moves on to frame 1. With 2 frames and 14 steps
        // the last change is at count 12, to frame 13 % 2 = 1, which then stays for the hold.
        if (count < total - 1) show((count + 1) % m_params.num);
    });
}

void AnimFace::stop() {
    m_steps.reset();
}

} // namespace mj
