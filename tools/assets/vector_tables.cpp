/*
 * Expands short key lists into a command list for every frame. A `Track` works out, for any frame
 * and without regard to other frames, whether its piece stands, which picture it shows and with
 * what matrix and colour. `expandVectorTable` walks the frames in order, compares each track with
 * what it last showed and writes only the differences, so a frame's commands make sense only after
 * those of the frames before it.
 */
#include "tools/assets/vector_tables.h"

#include "base/json.h"
#include "tools/assets/error.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

namespace mj::assets {
namespace {

/// What a key may set; a key leaves out what it does not change.
constexpr std::array<const char*, 8> kNumbers{"x", "y", "scale", "scaleX", "scaleY", "rotate", "alpha", "white"};

/// To four places, as the player's tables are written, and without a negative zero.
double rounded(double value) {
    // Also makes frames comparable: the cosine of 90 degrees comes out near 6e-17 and becomes 0.
    const double near = std::round(value * 10000) / 10000;
    return near == 0 ? 0.0 : near;
}

// Points into the decoded table, which must outlive it.
struct Key {
    int frame;
    const Json* json;
};

class Track {
public:
    Track(const Json& json, double width, double height) : m_json(json), m_center{width / 2, height / 2} {
        for (const Json& key : json["keys"].items()) m_keys.push_back({key["frame"].asInt(1), &key});
        // The lookups below rely on this order: they stop at the first key past the frame, or take
        // the first one after it.
        std::ranges::sort(m_keys, {}, &Key::frame);
    }

    int depth() const { return m_json["depth"].asInt(1); }
    int clip() const { return m_json["clip"].asInt(); }

    /// Whether the piece stands at `frame`: from its first key until a key that removes it, and again from a key
    /// that places it anew.
    bool present(int frame) const {
        // With keys at 1, 10 (a removal) and 20, the piece stands from 1 to 9 and again from 20.
        bool shown = false;
        for (const Key& key : m_keys) {
            if (key.frame > frame) break;
            shown = !(*key.json)["remove"].asBool();
        }
        return shown;
    }

    /// The picture from 1, cycling through a key's "images" a frame each.
    int image(int frame) const {
        int image = 1;
        for (const Key& key : m_keys) {
            if (key.frame > frame) break;
            const Json& json = *key.json;
            if (json.contains("image")) image = json["image"].asInt(1);
            // Wins over "image" in the same key. With "images" of 3, 4, 5 at frame 5, frame 9
            // shows entry (9 - 5) % 3 = 1, picture 4. Later keys that name no picture let the
            // cycle run on.
            if (const Json& cycle = json["images"]; cycle.isArray() && !cycle.empty())
                image = cycle[static_cast<std::size_t>(frame - key.frame) % cycle.size()].asInt(1);
        }
        return image;
    }

    /// The value at `frame`, running evenly from the last key that gives it to the next one.
    double value(const char* name, int frame, double fallback) const {
        // Only keys that give this name count, so each value has its own run of keys, whatever
        // stands between them.
        const Key* before = nullptr;
        const Key* after = nullptr;
        for (const Key& key : m_keys) {
            if (!key.json->contains(name)) continue;
            if (key.frame <= frame)
                before = &key;
            else if (!after)
                after = &key;
        }
        // Before its first key a value already stands at what that key gives.
        if (!before) return after ? (*after->json)[name].asDouble() : fallback;
        const double from = (*before->json)[name].asDouble();
        if (!after) return from;
        // Never divides by zero, as `after` lies past `frame` and `before` does not. Alpha 0 at
        // frame 1 and 1 at frame 11 give 0.3 at frame 4.
        const double share = static_cast<double>(frame - before->frame) / (after->frame - before->frame);
        return from + ((*after->json)[name].asDouble() - from) * share;
    }

    /// a, b, c, d, tx, ty that put the middle of a w × h picture at the key's x and y, turned and scaled about it.
    Json matrix(int frame, std::pair<int, int> size) const {
        const double scale = value("scale", frame, 1);
        const double sx = value("scaleX", frame, 1) * scale * (m_json["mirror"].asBool() ? -1 : 1);
        const double sy = value("scaleY", frame, 1) * scale;
        const double turn = value("rotate", frame, 0) * std::numbers::pi / 180;
        const double a = sx * std::cos(turn), b = sx * std::sin(turn), c = -sy * std::sin(turn),
                     d = sy * std::cos(turn);
        // Half the size is the picture's middle, and the offset is what remains after the matrix
        // has moved that point. A 100 × 40 picture at 200, 100 gets the offset 150, 80; at twice
        // the scale 100, 60; turned by 90 degrees 220, 50.
        const double w = size.first / 2.0, h = size.second / 2.0;
        const double x = value("x", frame, m_center.first), y = value("y", frame, m_center.second);
        return Json::array({rounded(a), rounded(b), rounded(c), rounded(d), rounded(x - (a * w + c * h)),
                            rounded(y - (b * w + d * h))});
    }

    /// Opacity, and a share of white over the picture.
    Json color(int frame) const {
        // Clamped after the interpolation, so a key outside 0 to 1 makes the value reach its limit
        // early. A white of 0.25 gives factors of 0.75 and adds 64.
        const double white = std::clamp(value("white", frame, 0), 0.0, 1.0);
        const double alpha = std::clamp(value("alpha", frame, 1), 0.0, 1.0);
        const double keep = rounded(1 - white), add = std::round(255 * white);
        return Json::array({keep, keep, keep, rounded(alpha), add, add, add, 0});
    }

private:
    // Held by reference, so the table must outlive the track.
    const Json& m_json;
    std::pair<double, double> m_center;
    std::vector<Key> m_keys;
};

/// What a depth showed in the frame before, so that a command says only what changed.
struct Shown {
    int character = 0;
    Json matrix;
    Json color;
};

} // namespace

std::string expandVectorTable(const std::string& source, const PictureSize& pictureSize) {
    const Json table = Json::decode(source);
    if (!table.isObject()) fail("no table: {}", Json::errorString());
    if (!table.contains("tracks")) return source;

    const std::string imageName = table["imageName"].asString();
    const std::string atlas = imageName + "_swf_pin";
    const double width = table["width"].asDouble(), height = table["height"].asDouble();
    std::vector<Track> tracks;
    for (const Json& json : table["tracks"].items()) tracks.emplace_back(json, width, height);
    // `value` passes over names it is not asked for, so a misspelt field would otherwise have no
    // effect and no message.
    for (const Json& unknown : table["tracks"].items())
        for (const Json& key : unknown["keys"].items())
            for (const std::string& name : key.keys())
                if (name != "frame" && name != "image" && name != "images" && name != "remove" &&
                    std::ranges::find(kNumbers, name) == kNumbers.end())
                    fail("a key has no field {}", name);

    const auto size = [&](int image) {
        const std::string name = fmt::format("{}/{}_{}.png", atlas, imageName, image);
        const auto found = pictureSize(name);
        if (!found) fail("no picture {}", name);
        return *found;
    };

    const int frameCount = std::max(table["fnum"].asInt(1), 1);
    // Pictures already announced in any earlier frame; each is announced once, just ahead of its
    // first use.
    std::set<int> defined;
    std::map<std::size_t, Shown> shown;
    Json frames = Json::array();
    for (int frame = 1; frame <= frameCount; ++frame) {
        Json commands = Json::array();
        // All removals come first, so that a track can take over a depth in the very frame another
        // leaves it. Forgetting the removed piece makes its return count as new, with every field
        // written.
        for (std::size_t i = 0; i < tracks.size(); ++i)
            if (shown.contains(i) && !tracks[i].present(frame)) {
                commands.push(Json::array({3, tracks[i].depth()}));
                shown.erase(i);
            }
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            const Track& track = tracks[i];
            if (!track.present(frame)) continue;
            const int image = track.image(frame);
            const int character = image * 2;
            if (defined.insert(character).second) {
                const auto [w, h] = size(image);
                commands.push(Json::array({1, character, image, w, h}));
            }
            // Must be asked before `shown[i]`, which creates the entry.
            const bool isNew = !shown.contains(i);
            Shown& before = shown[i];
            const Json matrix = track.matrix(frame, size(image));
            // A clipping piece carries a constant 0 in place of a colour, so its alpha and white
            // keys cause no commands.
            const Json color = track.clip() ? Json(0) : track.color(frame);
            const bool changed =
                isNew || before.character != character || before.matrix != matrix || before.color != color;
            if (!changed) continue;
            // A 0 stands for a field that did not change: a piece that only moves writes 0 for the
            // character, its new matrix, and 0 for the colour.
            commands.push(Json::array({2, track.depth(), isNew || before.character != character ? character : 0,
                                       isNew || before.matrix != matrix ? matrix : Json(0),
                                       isNew || before.color != color ? color : Json(0), track.clip(), 0}));
            before = {character, matrix, color};
        }
        // Pushed even when empty, so that there is one list for each frame.
        frames.push(std::move(commands));
    }

    Json images = Json::array();
    // Undoes the doubling above, 6 back to 3; the set yields the pictures in rising order without
    // repeats.
    for (const int character : defined) images.push(character / 2);
    Json built = Json::object({{"fps", table["fps"].asInt(24)},
                               {"fnum", frameCount},
                               {"width", width},
                               {"height", height},
                               {"imageName", imageName},
                               {"imagePinMapName", atlas + "_map"},
                               {"images", std::move(images)},
                               {"frames", std::move(frames)}});
    return built.encode() + "\n";
}

} // namespace mj::assets
