// A plain message, or any drawing, shown for a moment in the middle of the screen.
#pragma once

#include "base/global.h"
#include "ui/widgets/text.h"

#include <map>

namespace mj {

class Toast : public Owner, public Singleton<Toast> {
public:
    static constexpr Millis kDefaultDisplayTime = 1500ms;

    /// Makes the drawing as a child of `parent`.
    using ViewBuilder = std::function<DrawingBase&(DrawingBase& parent)>;

    /// Hides the toast, forgets the views and takes up the display time that was set meanwhile.
    static void releaseInstance();
    static void setDefaultDisplayTime(Millis time = kDefaultDisplayTime) { getInstance().m_nextDisplayTime = time; }
    static void setDefaultFontNameAndSize(std::string fontName = kDefaultFontName, int fontSize = kDefaultFontSize);
    static void setDefaultColor(Color color = kWhite) { getInstance().m_textDefaults.color = color; }
    static void setDefaultImage(std::string file) { getInstance().m_bgImage = std::move(file); }

    /// In the default font and colour.
    void showText(std::string text);
    void showText(const TextParams& text);
    /// On several lines.
    void showTextView(TextParams text);
    void registerView(std::string viewType, ViewBuilder builder);
    /// A type that is not registered only hides the current toast.
    void showView(const std::string& viewType);
    /// Takes over `view`, in place of the current toast.
    void show(DrawingBase& view);
    void hidden() { m_view.destroy(); }

private:
    void teardown() override { hidden(); }

    std::map<std::string, ViewBuilder> m_typeMap;
    Millis m_displayTime = kDefaultDisplayTime;
    Millis m_nextDisplayTime = kDefaultDisplayTime;
    TextParams m_textDefaults;
    std::string m_bgImage = "ui/shade.png";
    Handle<DrawingBase> m_view;
};

} // namespace mj
