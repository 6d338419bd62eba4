// The languages the game ships, in the order of the settings panel's buttons. A code names its button
// and its catalog "Languages/local_<code>"; `own_name` is what the button says, in that language.
#pragma once

#include <array>
#include <string_view>

namespace loc {

struct Language {
  std::string_view code;
  std::string_view own_name;
};

inline constexpr std::array<Language, 6> kLanguages{{
    {"en", "English"},
    {"es", "Español"},
    {"fr", "Français"},
    {"de", "Deutsch"},
    {"pt", "Português"},
    {"ru", "Русский"},
}};

inline constexpr std::string_view kDefaultLanguage = "en";

// The position of `code` in kLanguages, or -1 for a code the game does not ship.
int LanguageIndex(std::string_view code);

}  // namespace loc
