/*
 * Scans kLanguages from the front for an exact, case-sensitive match.
 */
#include "localization/languages.h"

namespace loc {

int LanguageIndex(std::string_view code) {
  for (size_t i = 0; i < kLanguages.size(); ++i)
    if (kLanguages[i].code == code) return static_cast<int>(i);
  return -1;
}

}  // namespace loc
