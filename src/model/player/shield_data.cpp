/*
 * Turns the set of switch names that are on into the flags that hide features. A platform's master
 * switch hides a fixed group at once; without it, flags follow their own switches. The payment
 * switches are copied in either case, and `applied` comes last so that a listener's changes are
 * not overwritten here.
 */
#include "model/player/shield_data.h"

#include "base/json.h"

namespace mj {

void ShieldData::initData(const ShieldSwitches& switches) {
    // A name missing from the set counts as off and writes false: `friendFlag` starts true and
    // turns false in the last branch if "friend" is absent.
    const auto isOn = [&](std::string_view key) { return switches.on.contains(key); };
    const auto hide = [](std::initializer_list<Property<bool>*> flags) {
        for (Property<bool>* flag : flags) flag->set(true);
    };

    // Only the platform's own master switch counts: "androidOneKey" on iOS falls through to the
    // last branch. With "appleOneKey" on, ranks are hidden even if "rank" is off.
    if (m_onIOS && isOn("appleOneKey")) {
        hide({&activityFlag, &firstPayFlag, &mutiLoginFlag, &exchangeFlag, &updateFlag, &noticeFlag, &rankFlag,
              &shareFlag, &addictionFlag, &boxFlag, &friendFlag, &commentAwardFlag});
    } else if (!m_onIOS && isOn("androidOneKey")) {
        hide({&activityFlag, &firstPayFlag, &exchangeFlag, &boxFlag, &friendFlag, &qqGroupFlag, &commentAwardFlag});
        mutiLoginFlag.set(isOn("mutiLogin"));
        updateFlag.set(isOn("update"));
        noticeFlag.set(isOn("notice"));
        rankFlag.set(isOn("rank"));
        shareFlag.set(isOn("share"));
        addictionFlag.set(isOn("addiction"));
    } else {
        activityFlag.set(isOn("activity"));
        firstPayFlag.set(isOn("firstPay"));
        mutiLoginFlag.set(isOn("mutiLogin"));
        exchangeFlag.set(isOn("exchange"));
        updateFlag.set(isOn("update"));
        noticeFlag.set(isOn("notice"));
        rankFlag.set(isOn("rank"));
        shareFlag.set(isOn("share"));
        addictionFlag.set(isOn("addiction"));
        boxFlag.set(isOn("box"));
        friendFlag.set(isOn("friend"));
    }
    jidiBigFeeSupport.set(isOn("jidiBigFeeSupport"));
    jidiPay.set(isOn("jidiPay"));
    mmPay.set(isOn("mmPay"));
    applied.emit();
}

} // namespace mj
