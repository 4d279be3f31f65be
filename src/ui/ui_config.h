// The defaults of the widgets. A widget reads them when it is made; a setter without arguments restores the built-in.
#pragma once

#include "base/global.h"
#include "base/time.h"
#include "platform/geometry.h"

#include <string>
#include <vector>

namespace mj {

// Standing outside UIConfig, this type is complete when the setters' default arguments, such as `=
// {}`, need the member initializers below; nested inside that class, compilers would reject them.
// The initializers are the built-in values, while the one object inside UIConfig holds the values
// in force.
struct WidgetDefaults {
    // Both constants serve as member initializer and as setter default, so an edit here changes
    // the starting value and the restored one together.
    static constexpr float kScrollBarWidth = 8;
    static constexpr float kMaxClickOffset = 5;

    // Has no initializers, since check boxes and radio buttons start with different pictures;
    // their setters therefore need an argument.
    struct CheckImages {
        std::string unCheckedFile;
        std::string checkedFile;
    };
    struct Hint {
        std::string text = " ";
        Color color{128, 128, 128};
    };
    // Text fields and text views each hold their own copy: they start equal, but a setter for one
    // leaves the other alone.
    struct Edit {
        Hint hint{};
        float maxClickOffset = kMaxClickOffset;
    };
    struct List {
        float scrollBarWidth = kScrollBarWidth;
        float maxClickOffset = kMaxClickOffset;
    };
    struct Bar {
        std::string image = "ui/scroll.png";
        Millis invisibleTime = 300ms;
        // Independent of `kScrollBarWidth`, though both are 8: a new bar width does not change
        // this length.
        float smallestLength = 8;
    };
    struct Scrolling {
        int flippingFrames = 20;
        float flippingSpeedFactor = 0.01F;
        float flippingOverFactor = 0.3F;
        int reboundFrames = 20;
        float unitTurningFactor = 0.35F;
    };
    struct SliderImages {
        std::string bgImage = "ui/sliderBg.png";
        std::string fgImage = "ui/sliderFg.png";
        std::string buttonImage = "ui/sliderBtn.png";
    };
    struct SwitchImages {
        std::string onFile = "ui/switchOn.png";
        std::string offFile = "ui/switchOff.png";
        std::string buttonFile = "ui/switchButton.png";
    };
    // Set as a whole: `setSwitchMotion({.animationLength = 300ms})` also puts the pending images
    // and their interval back to the built-in values. To keep the current ones, copy
    // `defaults().switchMotion`, change the copy and pass that.
    struct SwitchMotion {
        Millis animationLength = 150ms;
        std::vector<std::string> pendingImages = {"ui/switchPendingImages/1.png", "ui/switchPendingImages/2.png",
                                                  "ui/switchPendingImages/3.png", "ui/switchPendingImages/4.png",
                                                  "ui/switchPendingImages/5.png", "ui/switchPendingImages/6.png",
                                                  "ui/switchPendingImages/7.png", "ui/switchPendingImages/8.png"};
        Millis pendingInterval = 60ms;
        std::string staticPendingImage = "ui/switchPendingImages/static.png";
    };

    CheckImages checkBox{"ui/checkBox1.png", "ui/checkBox2.png"};
    CheckImages radioButton{"ui/radioButton1.png", "ui/radioButton2.png"};
    Edit editText;
    Edit editTextView;
    List tableView;
    List listView;
    List viewPager;
    // Scroll views and text views have no click offset here, so a plain width stands in place of a
    // `List`.
    float scrollViewScrollBarWidth = kScrollBarWidth;
    float textViewScrollBarWidth = kScrollBarWidth;
    Bar scrollBar;
    Scrolling scroller;
    SliderImages sliderImages;
    SwitchImages switchImages;
    SwitchMotion switchMotion;
};

// Holds the single set of defaults behind static functions, so callers need no instance at hand.
// It must have been created first, which createUiServices does before it makes the other UI
// objects. Setters store what they are given, without a range check.
class UIConfig : public Singleton<UIConfig> {
    using D = WidgetDefaults;

public:
    // A reference to the live values, not a snapshot: a later setter call shows through it, so
    // copy a text that has to stay the same.
    static const WidgetDefaults& defaults() { return edit(); }

    static void setCheckBoxImages(D::CheckImages images) { edit().checkBox = std::move(images); }
    static void setRadioButtonImages(D::CheckImages images) { edit().radioButton = std::move(images); }
    static void setSliderImages(D::SliderImages images = {}) { edit().sliderImages = std::move(images); }
    static void setSwitchImages(D::SwitchImages images = {}) { edit().switchImages = std::move(images); }

    // Replaces text and colour together: a hint given only a text gets the grey 128, 128, 128
    // again, whatever colour was set before. The click offset in the same `Edit` stays.
    static void setEditTextHintText(D::Hint hint = {}) { edit().editText.hint = std::move(hint); }
    static void setEditTextViewHintText(D::Hint hint = {}) { edit().editTextView.hint = std::move(hint); }

    static void setEditTextMaxClickOffset(float v = D::kMaxClickOffset) { edit().editText.maxClickOffset = v; }
    static void setEditTextViewMaxClickOffset(float v = D::kMaxClickOffset) { edit().editTextView.maxClickOffset = v; }
    static void setTableViewMaxClickOffset(float v = D::kMaxClickOffset) { edit().tableView.maxClickOffset = v; }
    static void setListViewMaxClickOffset(float v = D::kMaxClickOffset) { edit().listView.maxClickOffset = v; }
    static void setViewPagerMaxClickOffset(float v = D::kMaxClickOffset) { edit().viewPager.maxClickOffset = v; }

    static void setTableViewScorllBarWidth(float v = D::kScrollBarWidth) { edit().tableView.scrollBarWidth = v; }
    static void setListViewScrollBarWidth(float v = D::kScrollBarWidth) { edit().listView.scrollBarWidth = v; }
    static void setViewPagerScrollBarWidth(float v = D::kScrollBarWidth) { edit().viewPager.scrollBarWidth = v; }
    static void setScrollViewScrollBarWidth(float v = D::kScrollBarWidth) { edit().scrollViewScrollBarWidth = v; }
    static void setTextViewScrollBarWidth(float v = D::kScrollBarWidth) { edit().textViewScrollBarWidth = v; }

    // The temporary `D::Bar{}` reads the built-in value from the struct, so the number or name is
    // written down only once. Unlike the slider and switch pictures, each field of the bar has its
    // own setter and leaves the other two alone.
    static void setScrollBarImage(std::string file = D::Bar{}.image) { edit().scrollBar.image = std::move(file); }
    static void setScrollBarInvisibleTime(Millis v = D::Bar{}.invisibleTime) { edit().scrollBar.invisibleTime = v; }
    static void setScrollBarSmallestLength(float v = D::Bar{}.smallestLength) { edit().scrollBar.smallestLength = v; }

    static void setScrollerFlippingFrames(int frames = D::Scrolling{}.flippingFrames) {
        edit().scroller.flippingFrames = frames;
    }
    static void setScrollerFlippingSpeedFactor(float factor = D::Scrolling{}.flippingSpeedFactor) {
        edit().scroller.flippingSpeedFactor = factor;
    }
    static void setScrollerFlippingOverFactor(float factor = D::Scrolling{}.flippingOverFactor) {
        edit().scroller.flippingOverFactor = factor;
    }
    static void setScrollerReboundFrames(int frames = D::Scrolling{}.reboundFrames) {
        edit().scroller.reboundFrames = frames;
    }
    static void setScrollerUnitTurningFactor(float factor = D::Scrolling{}.unitTurningFactor) {
        edit().scroller.unitTurningFactor = factor;
    }

    /// Each switch takes these when it is made.
    static void setSwitchMotion(D::SwitchMotion motion = {}) { edit().switchMotion = std::move(motion); }

private:
    // The only writable way to the values; outside code gets them as const through defaults().
    static WidgetDefaults& edit() { return getInstance().m_defaults; }

    // Starts with the built-in values. No second copy is kept for restoring, because a setter
    // without arguments builds a fresh one.
    WidgetDefaults m_defaults;
};

} // namespace mj
