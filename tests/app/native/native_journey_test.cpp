#include "app/native/native_event.h"
#include "model/model_host.h"
#include "model/player/user_data.h"
#include "net/php_manager.h"
#include "support/journey/game_test.h"
#include "ui/widgets/text.h"

namespace mj {
namespace {

/// The whole game against the stand-in, whose site serves the packs.
class NativeJourney : public GameTest {};

TEST_F(NativeJourney, TheStartScreenStaysUntilTheGameIsReady) {
    startGame();
    EXPECT_TRUE(isShown("startScreen/logo"));
    ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
    EXPECT_FALSE(isShown("startScreen/logo"));
}

TEST_F(NativeJourney, AVoicePackIsDownloadedAndUnpackedForUse) {
    startGame();
    ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
    ASSERT_EQ(PhpManager::getInstance().gdmjCanUse, 0) << "a fresh device has no dialect packs";
    EXPECT_FALSE(modelHost().hasVoicePack(SoundType::GDMJ));

    NativeEvent::getInstance().downloadFile(NativePack::GuangdongVoices);
    ASSERT_TRUE(advanceUntil([] { return PhpManager::getInstance().gdmjCanUse == 1; }));
    EXPECT_EQ(find<Text>("alarmTip/text").getText(), "解压广东声音完成");
    EXPECT_TRUE(modelHost().hasVoicePack(SoundType::GDMJ));

    // The next start finds the pack on the device.
    restartGame();
    EXPECT_EQ(PhpManager::getInstance().gdmjCanUse, 1);
}

} // namespace
} // namespace mj
