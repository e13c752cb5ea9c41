#pragma once

#include <ctime>
#include <string>

/// The server shares the player's machine, so its days are those of the local time zone.
namespace services {

std::time_t startOfDay(std::time_t time);

/// As "2020-01-31 23:59:59".
std::string localTimeText(std::time_t time);

}  // namespace services
