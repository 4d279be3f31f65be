#include "main/error_page.h"

#include "base/log.h"
#include "engine/drawing/stage.h"
#include "ui/layers/scene_loader.h"
#include "ui/widgets/button.h"
#include "ui/widgets/text.h"

namespace mj {
namespace {

constexpr Logger logger = overridePrint("ErrorPage");
constexpr std::string_view kRule = "----------------------------------------";

} // namespace

void logFailure(const std::string& error) {
    logger.printError("{}", kRule);
    logger.printError("{}", error);
    logger.printError("{}", kRule);
}

DrawingBase& buildErrorPage(const std::string& error, bool showError, std::function<void()> restart) {
    DrawingBase& page = SceneLoader::load(stageRoot(), "errorPage");
    auto& tip = page.find<Text>("centerView/errorTip");
    auto& log = page.find<Text>("centerView/errorLog");
    const bool detailed = showError && !error.empty();
    tip.setVisible(!detailed);
    log.setVisible(detailed);
    if (detailed) log.setText(error);
    page.find<Button>("centerView/confirm").setOnClick([page = Handle(page), restart = std::move(restart)] {
        page.destroy();
        restart();
    });
    return page;
}

} // namespace mj
