// The maker's two other apps, as the house's promotion, the exit panel and the mini-game panel show them.
#pragma once

#include <array>

namespace content {

struct PromotedApp {
  const char* picture;  // under assets/art/: the app's own picture (square)
  const char* logo;     // under assets/art/: its logo with a banner for the name
  const char* title;    // its full name, on the mini-game panel's advertisement
  const char* link;     // its store address
};

inline constexpr std::array<PromotedApp, 2> kPromotedApps{{
    {"art/ui/promo_pudge.svg", "art/ui/logo_pudge.svg", "Pudge's Party",
     "https://play.google.com/store/apps/details?id=com.pethouse.pudge"},
    {"art/ui/promo_kip.svg", "art/ui/logo_kip.svg", "Kip's Bakery",
     "https://play.google.com/store/apps/details?id=com.pethouse.kip"},
}};

}  // namespace content
