// The desktop host's records as text: analytics events as JSON lines, the reminder schedule as JSON.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

// {"t": <unix seconds>, "event": ..., "value": ...} for "FlurryCall" (value null) and "FlurryCall2"
// (its argument split at the first "***").
std::string AnalyticsLine(int64_t unix_seconds, const std::string& method, const std::string& arg);

// The schedule of a "SendNotif" message ("<s0>_<s1>_<s2>_<s3>_<sleeping>_<on>": seconds until each need
// runs out), each need's due time as a UTC instant; nothing when the message is not of that form.
std::optional<std::string> ReminderSchedule(const std::string& message, int64_t now_unix_seconds);

}  // namespace game
