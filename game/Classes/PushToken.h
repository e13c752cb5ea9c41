#pragma once

/// Posts the push token that Config holds, unless there is none yet or this process has posted one already.
void sendPushTokenOnce();
