/*
 * Finds local midnight and formats local times, going through the C library's broken-down time.
 */
#include "gameserver/Calendar.h"

namespace services {
namespace {

std::tm localTime(std::time_t time) {
    std::tm fields{};
    localtime_r(&time, &fields);
    return fields;
}

}  // namespace

std::time_t startOfDay(std::time_t time) {
    std::tm fields = localTime(time);
    fields.tm_hour = fields.tm_min = fields.tm_sec = 0;
    // Lets mktime work out daylight saving for midnight itself, which can differ from later that
    // day.
    fields.tm_isdst = -1;
    return std::mktime(&fields);
}

std::string localTimeText(std::time_t time) {
    const std::tm fields = localTime(time);
    char text[32];
    return {text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &fields)};
}

}  // namespace services
