#include "bridge/HostBinding.h"

#include "bridge/HostCall.h"

namespace zr {
namespace {

constexpr const char* kTakesNothing = "()V";
constexpr const char* kTakesText = "(Ljava/lang/String;)V";
constexpr const char* kGivesText = "()Ljava/lang/String;";
constexpr const char* kGivesFlag = "()Z";

}  // namespace

void _platform_install() {
    static HostMethod method{"android_platform_install", kTakesNothing};
    HostCall(method).send();
}

std::string _getAppName() {
    static HostMethod method{"getAppName", kGivesText};
    return HostCall(method).askText();
}

std::string _getVersion() {
    static HostMethod method{"getVersion", kGivesText};
    return HostCall(method).askText();
}

std::string _getBundleVersion() {
    static HostMethod method{"getBundleVersion", kGivesText};
    return HostCall(method).askText();
}

std::string _getUDID() {
    static HostMethod method{"getUDID", kGivesText};
    return HostCall(method).askText();
}

std::string _getIMSI() {
    static HostMethod method{"getIMSI", kGivesText};
    return HostCall(method).askText();
}

std::string _getCountryCode() {
    static HostMethod method{"getCountryCode", kGivesText};
    return HostCall(method).askText();
}

std::string _getLocation() {
    static HostMethod method{"getLocation", kGivesText};
    return HostCall(method).askText();
}

bool _isVPN() {
    static HostMethod method{"isVPN", kGivesFlag};
    return HostCall(method).askFlag();
}

bool _isRoot() {
    static HostMethod method{"isRoot", kGivesFlag};
    return HostCall(method).askFlag();
}

bool _isFringeScreen() {
    static HostMethod method{"isFringeScreen", kGivesFlag};
    return HostCall(method).askFlag();
}

void _vibrate(float duration) {
    static HostMethod method{"vibrate", "(F)V"};
    HostCall(method).send({duration});
}

void _print(const std::string& line) {
    static HostMethod method{"android_print", kTakesText};
    HostCall(method).send({line});
}

void _goApplicationMarket(const std::string& listing) {
    static HostMethod method{"goApplicationMarket", kTakesText};
    HostCall(method).send({listing});
}

void _goSetting() {
    static HostMethod method{"goSetting", kTakesNothing};
    HostCall(method).send();
}

void _goRate() {
    static HostMethod method{"goRate", kTakesNothing};
    HostCall(method).send();
}

void _copyText(const std::string& text) {
    static HostMethod method{"copyText", kTakesText};
    HostCall(method).send({text});
}

void _report(const std::string& eventCode, const std::string& content) {
    static HostMethod method{"report", "(Ljava/lang/String;Ljava/lang/String;)V"};
    HostCall(method).send({eventCode, content});
}

void _openUrl(const std::string& url) {
    static HostMethod method{"openUrl", kTakesText};
    HostCall(method).send({url});
}

void _setAdUserId(const std::string& userId) {
    static HostMethod method{"setAdUserId", kTakesText};
    HostCall(method).send({userId});
}

void _hideBanner(const std::string& placement) {
    static HostMethod method{"hideBanner", kTakesText};
    HostCall(method).send({placement});
}

}  // namespace zr
