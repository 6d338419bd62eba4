/*
 * Formats the desktop host's two records as JSON text: one compact line per analytics event, and
 * an indented reminder schedule parsed from the game's message. Nothing is written here; the
 * caller stores the returned text. A malformed reminder message gives nullopt as a whole, never a
 * partial schedule.
 */
#include "host/host_records.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/compat.h"

namespace game {

namespace {

using json = nlohmann::ordered_json;  // keys stay in the order written

// The order is that of the message's first four fields, since ReminderSchedule pairs them by
// index.
constexpr std::array<const char*, 4> kNeeds{"living", "kitchen", "bathroom", "bedroom"};
constexpr double kMaxReminderSeconds = 366.0 * 86400;  // a year: anything later is no reminder at all

// Texts from the game may hold anything; bad UTF-8 is replaced, never thrown on.
std::string Dump(const json& j, int indent = -1) {
  return j.dump(indent, ' ', false, json::error_handler_t::replace);
}

std::string UtcText(int64_t unix_seconds) {
  using namespace std::chrono;
  sys_seconds t{seconds{unix_seconds}};
  // Flooring to the day leaves a time of day that is never negative. 86461 becomes day 1 and 61
  // seconds, printed as 1970-01-02T00:01:01Z.
  sys_days day = floor<days>(t);
  year_month_day ymd{day};
  hh_mm_ss hms{t - day};
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                static_cast<int>(hms.seconds().count()));
  return buf;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  // Starts with one part, so empty fields are kept: "a__b" gives "a", "" and "b", and the field
  // count stays one more than the separators.
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == separator)
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

std::optional<double> Number(const std::string& text) {
  double value = 0;
  auto [end, error] = eng::FloatFromChars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<bool> Flag(const std::string& text) {
  if (text == "0") return false;
  if (text == "1") return true;
  return std::nullopt;
}

}  // namespace

std::string AnalyticsLine(int64_t unix_seconds, const std::string& method, const std::string& arg) {
  json line{{"t", unix_seconds}, {"event", arg}, {"value", nullptr}};
  if (method == "FlurryCall2") {
    // Splits at the first "***" only: "level***5" gives the event "level" and the value "5", as
    // text. Without the mark the whole argument is the event and the value stays null.
    size_t split = arg.find("***");
    if (split != std::string::npos) {
      line["event"] = arg.substr(0, split);
      line["value"] = arg.substr(split + 3);
    }
  }
  return Dump(line);
}

std::optional<std::string> ReminderSchedule(const std::string& message, int64_t now_unix_seconds) {
  std::vector<std::string> fields = Split(message, '_');
  // Four times and two flags. "120_-1_50_3.5_0_1" means awake and enabled, with no reminder for
  // the kitchen because of its -1.
  if (fields.size() != kNeeds.size() + 2) return std::nullopt;
  std::optional<bool> sleeping = Flag(fields[4]);
  std::optional<bool> enabled = Flag(fields[5]);
  if (!sleeping || !enabled) return std::nullopt;
  json needs = json::array();
  for (size_t n = 0; n < kNeeds.size(); ++n) {
    std::optional<double> left = Number(fields[n]);
    if (!left) return std::nullopt;
    json need{{"need", kNeeds[n]}, {"seconds_left", nullptr}, {"due", nullptr}};
    // A negative or endless time means the need never runs out: no reminder for it.
    if (std::isfinite(*left) && *left >= 0 && *left <= kMaxReminderSeconds) {
      need["seconds_left"] = *left;
      // llround takes halves away from zero, so 3.5 seconds after 1000 is due at 1004. The bounds
      // above keep the value well within its range.
      need["due"] = UtcText(now_unix_seconds + std::llround(*left));
    }
    // A need without a reminder is still listed, with nulls, so the array has four entries.
    needs.push_back(need);
  }
  json schedule{{"written", UtcText(now_unix_seconds)},
                {"sleeping", *sleeping},
                {"enabled", *enabled},
                {"needs", needs}};
  return Dump(schedule, 2);
}

}  // namespace game
