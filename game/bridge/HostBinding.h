#pragma once

#include <string>

#include "bridge/Bridge.h"

/// One function for each method of the host class. The rest of the game goes through zr::Bridge.
namespace zr {

/// The bridge once it is constructed, whether or not its install hook has run yet. The host's notifications reach
/// it here, because the hook may send one and must not wait for itself.
Bridge& constructedBridge();

void _platform_install();

std::string _getAppName();
std::string _getVersion();
std::string _getBundleVersion();
std::string _getUDID();
std::string _getIMSI();
std::string _getCountryCode();
std::string _getLocation();
bool _isVPN();
bool _isRoot();
bool _isFringeScreen();

void _vibrate(float duration);
void _print(const std::string& line);
void _goApplicationMarket(const std::string& listing);
void _goSetting();
void _goRate();
void _copyText(const std::string& text);
void _report(const std::string& eventCode, const std::string& content);
void _openUrl(const std::string& url);
void _setAdUserId(const std::string& userId);
void _hideBanner(const std::string& placement);

void _login(Bridge::LoginWith with, Bridge::LoginCallback callback);
void _shareText(const std::string& text, const std::string& link, Bridge::ShareCallback callback);
void _showAd(Bridge::AdMode mode, const std::string& placement, Bridge::AdCallback callback);

}  // namespace zr
