// The gallery's pages. A page is a file of its own under pages/, which nothing else needs to mention:
//
//     const GalleryPage page("lobby", [](Studio& studio) { stageRoot().add<Lobby>(); studio.shoot(); });
#pragma once

#include "base/global.h"
#include "engine/engine.h"
#include "tools/props/quiet_devices.h"

#include <functional>
#include <map>
#include <string>

namespace mj {

/// A fresh engine on a virtual clock, with a camera.
class Studio {
public:
    /// The pictures' paths begin with `pathStem`.
    Studio(std::string pathStem, PixelSize screen);

    void advance(Millis duration);
    /// Saves the stage as it is. `part` tells the pictures of one page apart.
    void shoot(const std::string& part = {});
    /// Saves a grid of half-size frames that lie `interval` apart.
    void filmstrip(int frames, Millis interval, const std::string& part = {});
    /// The same at full size, of `area` of the screen in pixels only.
    void closeUp(int frames, Millis interval, const Rect& area, const std::string& part = {});

private:
    void save(const Bitmap& picture, const std::string& part) const;

    /// The screenshots' GPU of the page: it works steadily, as the machine's load would otherwise decide some of what
    /// it draws, and it is let go of once the page is over, the last of the page's parts to go, so that what the next
    /// page looks like does not hang on what this one left on its sheets. A page then looks the same whether it is
    /// shot alone or after others, on a quiet machine or a busy one.
    struct PageGpu {
        PageGpu();
        ~PageGpu();
        PageGpu(const PageGpu&) = delete;
        PageGpu& operator=(const PageGpu&) = delete;
    } m_gpu;
    std::string m_pathStem;
    /// The page's own data folder, made empty for it and taken away after it, so that what it saves stays with it.
    struct Scratch {
        Scratch();
        ~Scratch();
        Scratch(const Scratch&) = delete;
        Scratch& operator=(const Scratch&) = delete;
        std::string path;
    } m_scratch;
    HeadlessDisplay m_display;
    QuietDevices m_devices;
    Engine m_engine;
};

/// A page's services. As in the game, the page's drawings go before the services that they use up to their teardown.
class PageServices : public Globals {
public:
    PageServices() = default;
    PageServices(const PageServices&) = delete;
    PageServices& operator=(const PageServices&) = delete;
    ~PageServices();
};

struct GalleryPage {
    using Script = std::function<void(Studio&)>;

    GalleryPage(const std::string& name, Script script) { all().emplace(name, std::move(script)); }

    static std::map<std::string, Script>& all();
};

} // namespace mj
