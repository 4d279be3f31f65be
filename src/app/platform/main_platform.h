// The main edition, which signs in by phone, WeChat, QQ or as a guest; and its iOS form.
#pragma once

#include "app/platform/base_platform.h"

namespace mj {

class MainPlatform : public BasePlatform {
public:
    explicit MainPlatform(PlatformHost& host);

    void autoLoginAdapter(bool autoFlag) override;
    void loginCallbackAdapter(UserType type, const Json& data) override;
    void loginBtnClickAdapter(int index) override;

    /// WeChat's access-token address for a code of its SDK; it carries the app secret.
    static std::string weChatTokenUrl(std::string_view base, const Json& answer);
};

/// The main edition on iOS, whose login choice and pay methods follow the server's switches.
class ApplePlatform : public MainPlatform {
public:
    static constexpr int kRequestSid = 5;

    explicit ApplePlatform(PlatformHost& host);

    void loginPopuAdapter(std::span<LoginView, 4> views) override;
    void payPicAdapter() override;
};

/// The base of the channel editions: the channel's own pay method joins the server's list, and sharing to WeChat
/// and QQ is off.
class MutiPlatform : public BasePlatform {
public:
    explicit MutiPlatform(PlatformHost& host);

    void addPayTypeAdapter() override;
    void friendInviteAdapter(std::span<DrawingBase* const> btns) override;
    void invitePopuAdapter(std::span<DrawingBase* const> btns) override;
    void shareTaskAdapter(WelfareInfo* welfareInfo) override;
    bool friendBillAdapter() override { return false; }

protected:
    /// The channel SDK's own pay method, if it has one.
    std::optional<int> _nativePayId;
};

} // namespace mj
