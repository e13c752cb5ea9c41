#pragma once

#include <string>
#include <string_view>

/// Analytics. An event goes to the server and to the host; nothing waits for either. Engine thread only.
class AppEvent {
public:
    static void report(const std::string& eventCode, const std::string& content = "");
    /// Reports only the first time that `key` is seen in the process.
    static void reportOnce(const std::string& key, const std::string& eventCode, const std::string& content = "");

    /// Use CALL_SITE_CODE.
    static std::string callSiteCode(std::string_view file, int line, int counter);
};

/// The code that identifies the statement it stands in, as the analytics expect it: for the seventh in its file,
/// on line 917, "../../../../../../Classes/Scene/LoadingScene"__FUNCTION__9176 with the quotes.
///
///     AppEvent::report(CALL_SITE_CODE, "launch_google_login_click");
#define CALL_SITE_CODE AppEvent::callSiteCode(__FILE__, __LINE__, __COUNTER__)
