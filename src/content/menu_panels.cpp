// The menu hub's panels over the house: settings with its four pages, the daily reward, the rating and
// exit panels, and the sleep potion offer on the HUD; the hub's editor values (rewards, links, mixers).
#include "content/menu_panels.h"

#include <string>

#include "content/scene_motions.h"
#include "engine/audio/audio_system.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_rect.h"
#include "house/room_manager.h"
#include "localization/languages.h"
#include "screens/ui_manager.h"
#include "widgets/motion.h"
#include "widgets/widgets.h"

namespace content::house {

namespace {

// The two orders keep a prompt in front when it opens over a menu panel: 29 draws over 27. Panels
// that share an order are siblings in rank, so settings and the daily reward have no fixed winner
// between them here.
constexpr int kMenuOrder = 27;    // over the promotion, under the level-up
constexpr int kPromptOrder = 29;  // the rating and exit prompts
// The notes canvas at 35 and the level map at 40 still draw over the burst.
constexpr int kEffectOrder = 31;  // the potion's burst, over every panel

// Real addresses of the studio's pages.
constexpr const char* kCommunityLinks[] = {
    "https://www.pethouse-game.com",
    "https://www.youtube.com/@PetHouseGame",
    "https://www.instagram.com/pethousegame",
    "https://www.facebook.com/pethousegame",
    "",  // the share button
};
constexpr const char* kPrivacyLink = "https://www.pethouse-game.com/privacy";
constexpr const char* kMoreGamesLink = "https://play.google.com/store/apps/developer?id=Pet+House+Studio";

// The daily streak's rewards, rising to the seventh day.
const std::vector<DailyCollection> kDailyRewards = {{20, 0}, {35, 0},  {50, 0}, {0, 5},
                                                    {80, 0}, {120, 0}, {0, 15}};

using Call = void (UIManager::*)(int);

// A hub call bound to a control.
std::function<void()> Bind(UIManager& hub, Call fn, int arg) {
  // The closure keeps a Ref instead of the bare pointer, and looks the hub up at each tap. If the
  // lookup gives null, the tap does nothing.
  eng::Ref<UIManager> ref(&hub);
  return [ref, fn, arg] {
    // The argument was copied when the control was built, so a loop can bind its own index to each
    // button.
    if (UIManager* h = ref.get()) (h->*fn)(arg);
  };
}
// The overload for hub calls without an argument. The number of arguments given to Bind picks
// between the two, so a hub method that gains a parameter must also gain a value at its Bind call.
std::function<void()> Bind(UIManager& hub, void (UIManager::*fn)()) {
  eng::Ref<UIManager> ref(&hub);
  return [ref, fn] {
    if (UIManager* h = ref.get()) (h->*fn)();
  };
}

// A panel's root: faded by its animation, `Dialog` under it. Returns the window.
// The title stays clear of the close button in the header's right corner.
eng::GameObject* MenuDialog(eng::Engine& e, const std::string& name, int order, const std::string& art,
                            eng::Vec2 pos, const std::string& title, float header_y, float title_width,
                            eng::ObjectRef& root) {
  // Three names grow from one: "RatePanel" gives RatePanelCanvas, the group RatePanel and the
  // window RatePanelWindow. The paths passed to Finish spell these names out by hand, so a change
  // to the suffixes here must be made there too.
  eng::GameObject* canvas = Canvas(e, name + "Canvas", order);
  eng::GameObject* panel = Group(e, name, canvas);
  panel->Add<eng::CanvasGroup>();
  // Dialog gets an empty title because its own would be centred over the whole header. The label
  // below is moved 30 to the left and given a width instead: 640 wide, it spans x -350 to 290,
  // short of the close button centred at 395.
  eng::GameObject* window = Dialog(e, name + "Window", panel, art, pos, "", header_y);
  Label(e, name + "Title", window, title, {-30, header_y}, {title_width, 100},
        {.font_size = 64, .outline = 6});
  // The root handed back is the group, not the canvas or the window. It is what the hub holds and
  // what Finish hides, and it must be set before Finish dereferences it.
  root = panel;
  return window;
}

// Comes last in each panel's builder, once the window is filled. The path starts below the panel,
// and passes through the "Dim" object that stands between the panel and its window. The panel is
// left hidden until something activates it.
void Finish(eng::GameObject& panel, const std::string& window_path) {
  Animate(panel, motions::Dialog(window_path));
  panel.SetActive(false);
}

// The dark, bold style without outline for text on the panels' light ground. It leaves translation
// at its default, so labels with numbers or names that must stay as written spell out their own
// style.
LabelStyle Ink(float size, eng::TextAlign align = eng::TextAlign::Center) {
  return {.font_size = size, .color = kInk, .outline = 0, .bold = true, .align = align};
}

// --- settings ------------------------------------------------------------------------------------------

// A switch: an invisible touch area with the "on" and "off" pictures; [0] on, [1] off.
std::array<eng::ObjectRef, 2> Switch(eng::Engine& e, const std::string& name, eng::GameObject* page, float y,
                                     const std::string& icon, const std::string& text,
                                     std::function<void()> on_tap) {
  // The columns of a row do not overlap: the label spans x -260 to 120 and the touch area 205 to
  // 375.
  Picture(e, name + "Icon", page, icon, {-330, y}, 0.9f);
  Label(e, name + "Label", page, text, {-70, y}, {380, 80}, Ink(46, eng::TextAlign::Left));
  // Fully transparent, so only the pictures on it are seen. The button sits on this area and not
  // on a picture, which keeps the same place tappable whichever of the two is showing.
  eng::Image* area = Rectangle(e, name + "Switch", page, {290, y}, {170, 90}, {0, 0, 0, 0});
  area->raycast_target = true;
  area->Object().Add<eng::Button>()->AddListener(std::move(on_tap));
  // Both pictures are left active here. The pair returned is what lets the hub show one and hide
  // the other, so its order matters.
  eng::GameObject* on = &Picture(e, "On", &area->Object(), "ui/toggle_on.svg", {})->Object();
  eng::GameObject* off = &Picture(e, "Off", &area->Object(), "ui/toggle_off.svg", {})->Object();
  return {on, off};
}

eng::GameObject* SwitchesPage(eng::Engine& e, UIManager& hub, eng::GameObject* window) {
  eng::GameObject* page = Group(e, "SwitchesPage", window);
  // The hub's field names differ from the labels: Sound is the row called Music, and Fxs is the
  // row called Sounds. BuildMenus pairs the mixers the same way, SoundMixer with the "Music" group
  // and FxMixer with "Effects".
  hub.Sound = Switch(e, "Music", page, 220, "ui/icon_music.svg", "Music", Bind(hub, &UIManager::SoundBool));
  hub.Fxs = Switch(e, "Sounds", page, 100, "ui/icon_sound.svg", "Sounds", Bind(hub, &UIManager::FxBool));
  hub.Mic = Switch(e, "Talking", page, -20, "ui/icon_mic.svg", "Talking", Bind(hub, &UIManager::MicBool));
  hub.Notif =
      Switch(e, "Reminders", page, -140, "ui/icon_bell.svg", "Reminders", Bind(hub, &UIManager::NotifBool));

  Picture(e, "NameIcon", page, "ui/icon_name.svg", {-330, -265}, 0.9f);
  Label(e, "NameLabel", page, "Pet's name", {20, -265}, {560, 80}, Ink(46, eng::TextAlign::Left));
  eng::Image* field = Picture(e, "PetNameField", page, "ui/field.svg", {0, -380});
  // The field is a plain picture, so it has to be made a target for taps before the input on it
  // can be reached.
  field->raycast_target = true;
  auto* input = field->Object().Add<eng::InputField>();
  input->character_limit = 16;
  // The typed text and the hint are two labels on the same rectangle, both children of the field.
  // The input is given each one separately, and the hint is paler and not bold so that it does not
  // pass for a name.
  input->text_label =
      &Label(e, "PetNameText", &field->Object(), "", {0, 0}, {540, 80}, Ink(48, eng::TextAlign::Center))
           ->Object();
  eng::Text* hint =
      Label(e, "PetNamePlaceholder", &field->Object(), "Tap to type a name", {0, 0}, {540, 80},
            {.font_size = 40, .color = eng::Color::Hex(0x5A3A2E, 0.45f), .outline = 0, .bold = false});
  input->placeholder = &hint->Object();
  hub.InputName = input;
  return page;
}

eng::GameObject* LanguagePage(eng::Engine& e, UIManager& hub, eng::GameObject* window) {
  eng::GameObject* page = Group(e, "LanguagePage", window);
  Label(e, "LanguageTitle", page, "Language", {0, 220}, {700, 80}, Ink(50));
  for (size_t b = 0; b < loc::kLanguages.size(); ++b) {
    const loc::Language& l = loc::kLanguages[b];
    // Two columns, filled row by row. The division is done on whole numbers before the cast:
    // button 3 gets row 1 and the right column, so (200, -60), while a division on floats would
    // put it at -135. A seventh language would stand at y -360, only 60 above the Apply button.
    const eng::Vec2 pos{b % 2 == 0 ? -200.0f : 200.0f, 90.0f - 150 * static_cast<float>(b / 2)};
    // Named by its code: the catalog the button picks.
    ButtonParts button = PictureButton(e, std::string(l.code), page, "ui/button_pill_orange.svg", pos,
                                       Bind(hub, &UIManager::ClickLanguage, static_cast<int>(b)), 0.85f);
    // Added before the name, so it draws behind it, and hidden until the hub marks a choice.
    Picture(e, "Highlight", button.object, "ui/pill_highlight.svg", {})->Object().SetActive(false);
    // Each language is written in its own words and kept out of translation, so a player can find
    // it whatever language the game is in.
    Label(e, "Name", button.object, std::string(l.own_name), {0, 4}, {340, 90},
          {.font_size = 54, .outline = 5, .translated = false});
    // The position in this list equals the index bound to ClickLanguage above, and both follow the
    // order of kLanguages.
    hub.LanguagesBttns.push_back(button.object);
  }
  // Picking and applying are two separate hub calls. The scale is set on the finished button
  // object, which shrinks its picture and label together.
  LabelButton(e, "ApplyLanguage", page, "ui/button_pill_green.svg", {0, -420}, "Apply",
              Bind(hub, &UIManager::SetLanguageCurrect))
      .object->SetLocalScale(0.8f);
  return page;
}

eng::GameObject* CommunityPage(eng::Engine& e, UIManager& hub, eng::GameObject* window) {
  eng::GameObject* page = Group(e, "CommunityPage", window);
  Label(e, "CommunityTitle", page, "Follow us: each link gives you 10 diamonds, once", {0, 210}, {760, 130},
        Ink(44));
  struct Link {
    const char* name;
    const char* art;
    const char* label;
    eng::Vec2 pos;
  };
  // The order is shared by three things: the index passed to ClickCommunity, the buttons in
  // CommunityBttns and the addresses in kCommunityLinks. An entry moved or added here needs the
  // same change in kCommunityLinks.
  constexpr Link kLinks[] = {{"WebsiteLink", "ui/community_web.svg", "Website", {-260, 20}},
                             {"VideosLink", "ui/community_video.svg", "Videos", {0, 20}},
                             {"PhotosLink", "ui/community_photos.svg", "Photos", {260, 20}},
                             {"NewsLink", "ui/community_news.svg", "News", {-130, -270}},
                             {"ShareButton", "ui/community_share.svg", "Share", {130, -270}}};
  for (int b = 0; b < static_cast<int>(std::size(kLinks)); ++b) {
    const Link& l = kLinks[b];
    ButtonParts button =
        PictureButton(e, l.name, page, l.art, l.pos, Bind(hub, &UIManager::ClickCommunity, b));
    // Children in this order: the badge must be child 2.
    Label(e, "Label", button.object, l.label, {0, -110}, {240, 56}, Ink(38));
    // The group makes the diamond and its amount count as one child, number 1 after the label.
    // Without it they would take two places and push the badge to number 3.
    eng::GameObject* gift = Group(e, "Gift", button.object, {0, -165});
    Picture(e, "Diamond", gift, "ui/diamond.svg", {-30, 0}, 0.45f);
    // The amount is plain text, written here and again in the page's title, so the two have to be
    // changed together.
    Label(e, "Amount", gift, "+10", {25, 0}, {80, 50},
          {.font_size = 34, .color = kInk, .outline = 0, .translated = false});
    eng::GameObject* badge = &Picture(e, "NewBadge", button.object, "ui/badge_new.svg", {50, 62})->Object();
    Label(e, "Label", badge, "New", {0, 2}, {126, 40}, {.font_size = 28, .outline = 3});
    hub.CommunityBttns.push_back(button.object);
  }
  hub.LinksCommunity.assign(std::begin(kCommunityLinks), std::end(kCommunityLinks));
  return page;
}

eng::GameObject* InfoPage(eng::Engine& e, UIManager& hub, eng::GameObject* window) {
  eng::GameObject* page = Group(e, "InfoPage", window);
  eng::GameObject* logo = &Picture(e, "InfoLogo", page, "ui/logo.svg", {0, 130}, 0.55f)->Object();
  Label(e, "Title", logo, "Pet House", {0, -102}, {600, 95}, {.font_size = 76, .outline = 6});
  Label(e, "InfoText", page,
        "Look after your pet every day: feed it, wash it, put it to bed and play with it. Its needs keep "
        "falling while the game is closed.",
        {0, -110}, {760, 190}, {.font_size = 36, .color = kInk, .outline = 0, .bold = false});
  struct Action {
    const char* name;
    const char* art;
    const char* icon;  // drawn over a plain round button; none: the art has its own
    const char* label;
    float x;
    void (UIManager::*fn)();
  };
  // The buttons stand 210 apart, and their labels are 190 wide, so neighbouring texts keep a gap
  // of 20.
  const Action kActions[] = {
      {"TutorialButton", "ui/button_round_blue.svg", "ui/play.svg", "How to play", -315, &UIManager::GoToTut},
      {"RateUsButton", "ui/button_round.svg", "ui/star.svg", "Rate us", -105, &UIManager::RateUs},
      {"PrivacyButton", "ui/privacy.svg", nullptr, "Privacy", 105, &UIManager::Privacy},
      {"MoreGamesButton", "ui/more_games.svg", nullptr, "More games", 315, &UIManager::MoreGames}};
  for (const Action& a : kActions) {
    ButtonParts b = PictureButton(e, a.name, page, a.art, {a.x, -320}, Bind(hub, a.fn), 0.85f);
    if (a.icon) Picture(e, "Icon", b.object, a.icon, {0, 6}, 0.75f);
    // The label hangs on the page and not on the button, so its position is in page units, 120
    // below the button's centre.
    Label(e, std::string(a.name) + "Label", page, a.label, {a.x, -440}, {190, 80}, Ink(30));
  }
  hub.PrivacyLink = kPrivacyLink;
  hub.MoreGamesLink = kMoreGamesLink;
  return page;
}

void Settings(eng::Engine& e, UIManager& hub) {
  // The call fills hub.SettingsPanel as well as returning the window. The window takes the
  // contents, and the panel goes to Finish at the end.
  eng::GameObject* window = MenuDialog(e, "SettingsPanel", kMenuOrder, "ui/panel.svg", {0, -20}, "Settings",
                                       522, 640, hub.SettingsPanel);
  PictureButton(e, "SettingsClose", window, "ui/close.svg", {395, 555}, Bind(hub, &UIManager::SettingsED, 0),
                0.8f);

  // The tabs under the header, a glowing ring behind the current one.
  constexpr const char* kTabs[] = {"ui/settings.svg", "ui/tab_language.svg", "ui/tab_community.svg",
                                   "ui/tab_info.svg"};
  constexpr const char* kTabNames[] = {"SwitchesTab", "LanguageTab", "CommunityTab", "InfoTab"};
  for (int t = 0; t < 4; ++t) {
    // The tabs stand at x -270, -90, 90 and 270, centred on the window.
    const eng::Vec2 pos{-270.0f + 180 * t, 350};
    // Made before its button at the same spot, so the ring shows around the button and does not
    // cover it.
    eng::GameObject* ring =
        &Picture(e, std::string(kTabNames[t]) + "Mark", window, "ui/room_button_selected.svg", pos, 0.75f)
             ->Object();
    hub.CaseTabs.push_back(ring);
    PictureButton(e, kTabNames[t], window, kTabs[t], pos, Bind(hub, &UIManager::GoToCase, t),
                  t == 0 ? 1.0f : 0.8f);
  }
  // The pages count their positions from this group, 60 below the window's centre: the Apply
  // button's -420 is -480 in the window.
  eng::GameObject* pages = Group(e, "Pages", window, {0, -60});
  // The order must match the tabs, since tab t calls GoToCase(t). A braced list is evaluated from
  // left to right, so the pages are also created in this order.
  hub.Cases = {SwitchesPage(e, hub, pages), LanguagePage(e, hub, pages), CommunityPage(e, hub, pages),
               InfoPage(e, hub, pages)};
  // Starts at 1 so that the switches page stays open as the first one shown.
  for (size_t c = 1; c < hub.Cases.size(); ++c) hub.Cases[c]->SetActive(false);
  Finish(*hub.SettingsPanel, "SettingsPanelWindowDim/SettingsPanelWindow");
}

// --- daily reward --------------------------------------------------------------------------------------

void Daily(eng::Engine& e, UIManager& hub) {
  eng::GameObject* window = MenuDialog(e, "DailyPanel", kMenuOrder, "ui/panel.svg", {0, -20}, "Daily reward",
                                       522, 640, hub.DailyPanel);
  PictureButton(e, "DailyClose", window, "ui/close.svg", {395, 555}, Bind(hub, &UIManager::EDDaily, 0), 0.8f);
  Label(e, "DailyCaption", window, "Come back every day for a bigger reward!", {0, 380}, {780, 110}, Ink(44));
  // The hub gets a copy of the same table the cards below are drawn from, so the amounts on the
  // cards agree with the hub's list. The loop runs to kDays and indexes the table directly, so the
  // table needs at least that many entries.
  hub.DailyList = kDailyRewards;
  for (int d = 0; d < UIManager::kDays; ++d) {
    const bool top = d < 4;
    // Four cards above and three below, both rows centred. Day 1 stands at x -315 and day 4 at
    // 315. Day 7 has d = 6, so its x is -210 + 210 * 2 = 210.
    const eng::Vec2 pos = top ? eng::Vec2{-315.0f + 210 * d, 170} : eng::Vec2{-210.0f + 210 * (d - 4), -140};
    const std::string day = std::to_string(d + 1);
    eng::GameObject* slot = Group(e, "Day" + day, window, pos);
    // Today's glow, behind its card.
    eng::GameObject* light = &Picture(e, "Today", slot, "ui/day_today.svg", {}, 0.95f)->Object();
    light->SetActive(false);
    // LightsDaily and DoneDaily are filled once per day in the same pass, so index d means the
    // same day in both, and in DailyList.
    hub.LightsDaily.push_back(light);
    eng::GameObject* card = &Picture(e, "Card", slot, "ui/day_card.svg", {}, 0.92f)->Object();
    Label(e, "DayLabel", card, "Day " + day, {0, 91}, {180, 48}, {.font_size = 36, .outline = 4});
    const DailyCollection& r = kDailyRewards[d];
    // A card shows one currency, and diamonds win: {0, 5} shows a diamond and 5, {20, 0} a coin
    // and 20. A day that gave both would show only its diamonds.
    const bool diamonds = r.Diamonds > 0;
    Picture(e, "Reward", card, diamonds ? "ui/diamond.svg" : "ui/coin.svg", {0, -5}, 1.0f);
    Label(e, "Amount", card, std::to_string(diamonds ? r.Diamonds : r.Coins), {0, -86}, {160, 44},
          {.font_size = 38, .color = kInk, .outline = 0, .translated = false});
    eng::GameObject* done = &Picture(e, "Done", card, "ui/check.svg", {62, 20}, 0.7f)->Object();
    done->SetActive(false);
    hub.DoneDaily.push_back(done);
  }
  LabelButton(e, "DailyClaim", window, "ui/button_pill_green.svg", {0, -440}, "Claim",
              Bind(hub, &UIManager::Claim))
      .object->SetLocalScale(0.9f);
  Finish(*hub.DailyPanel, "DailyPanelWindowDim/DailyPanelWindow");
}

// --- rating and exit -----------------------------------------------------------------------------------

void Rating(eng::Engine& e, UIManager& hub) {
  eng::GameObject* window = MenuDialog(e, "RatePanel", kPromptOrder, "ui/panel_small.svg", {0, 40},
                                       "Enjoying the game?", 237, 580, hub.RatePanel);
  PictureButton(e, "RateClose", window, "ui/close.svg", {350, 250}, Bind(hub, &UIManager::EDRate, 0), 0.8f);
  // Plain pictures with no button on them; the answer comes from the three choices below.
  for (int s = 0; s < 5; ++s)
    Picture(e, "Star" + std::to_string(s), window, "ui/star.svg", {-200.0f + 100 * s, 110}, 0.9f);
  Label(e, "RateText", window, "Your stars help other players find your pet.", {0, 10}, {700, 90}, Ink(38));
  struct Choice {
    const char* name;
    const char* art;
    const char* label;
    float x;
  };
  // The position is the answer passed to RateIt: 0 for now, 1 for later, 2 for never. Reordering
  // the entries changes what each button reports.
  constexpr Choice kChoices[] = {{"RateNow", "ui/button_pill_green.svg", "Rate now", -245},
                                 {"RateLater", "ui/button_pill_orange.svg", "Later", 0},
                                 {"RateNever", "ui/button_pill_grey.svg", "Never", 245}};
  for (int c = 0; c < 3; ++c)
    LabelButton(e, kChoices[c].name, window, kChoices[c].art, {kChoices[c].x, -160}, kChoices[c].label,
                Bind(hub, &UIManager::RateIt, c), {}, {360, 90}, 60)
        .object->SetLocalScale(0.55f);
  Finish(*hub.RatePanel, "RatePanelWindowDim/RatePanelWindow");
}

void ExitPrompt(eng::Engine& e, UIManager& hub, RoomManager& rooms) {
  eng::GameObject* window = MenuDialog(e, "ExitPanel", kPromptOrder, "ui/panel_small.svg", {0, 40},
                                       "Leave the game?", 237, 580, hub.ExitPanel);
  PictureButton(e, "ExitClose", window, "ui/close.svg", {350, 250}, Bind(hub, &UIManager::Exit, 0), 0.8f);
  Label(e, "ExitCaption", window, "Try our other game!", {0, 125}, {700, 64}, Ink(42));
  // The panel's contents are split between two holders: the room manager keeps the picture and the
  // logo, the hub keeps the name.
  rooms.exitAppImg = Picture(e, "ExitPicture", window, "props/party_hat.svg", {-200, -25}, 0.55f);
  // The logo is drawn at 0.4 but its children stay in canvas units, so the name's place is worked
  // out by hand. The banner's middle, y 312.5, lies 102.5 below the picture's centre at 210, and
  // 102.5 * 0.4 gives the -41 below.
  rooms.exitLogoAppImg = Picture(e, "ExitLogo", window, "ui/logo.svg", {150, -5}, 0.4f);
  // The logo's banner holds the app's name (its title space is y 265..360 of the 420 high picture).
  hub.ExitAppName = Label(e, "ExitAppName", &rooms.exitLogoAppImg->Object(), "", {0, -41}, {230, 36},
                          {.font_size = 30, .outline = 4, .translated = false});
  eng::Ref<RoomManager> manager(&rooms);
  LabelButton(e, "ExitPlay", window, "ui/button_pill_green.svg", {170, -200}, "Play", [manager] {
    // A null manager also leaves the host null, so the one test of the host guards the read of
    // LinkToOpen as well. The link is read at the tap, not when the panel is built, so the button
    // follows whatever the manager holds by then.
    RoomManager* m = manager.get();
    // The link is the editor's own store address; nothing from outside reaches it.
    if (eng::Host* host = m ? m->GetEngine().GetHost() : nullptr; host && !m->LinkToOpen.empty())
      host->OpenLink(m->LinkToOpen);
  }).object->SetLocalScale(0.6f);
  LabelButton(e, "ExitQuit", window, "ui/button_pill_orange.svg", {-170, -200}, "Quit",
              Bind(hub, &UIManager::AppQuitAppQuit))
      .object->SetLocalScale(0.6f);
  Finish(*hub.ExitPanel, "ExitPanelWindowDim/ExitPanelWindow");
}

// --- the sleep potion ----------------------------------------------------------------------------------

// The potion's burst over the pet: purple sparkles and a few stars, gone after two seconds.
eng::Template PotionBurst() {
  // The builder captures nothing and gets all it needs from the root it is given, so it does not
  // depend on the menus built here.
  return {"PotionBurst", [](eng::GameObject& root) {
            eng::Engine& e = root.GetEngine();
            // The effect brings its own canvas, because its order has to be above the panels and
            // not that of the HUD the button sits on.
            root.Add<eng::Canvas>()->sorting_order = kEffectOrder;
            eng::GameObject* at = Group(e, "AtThePet", &root, {0, -60});
            // The first pass makes 28 small purple sparkles, the second 8 larger yellow stars.
            // Speed, lifetime and gravity are shared, so the two spread as one burst.
            for (int k = 0; k < 2; ++k) {
              auto* p = e.CreateObject(k == 0 ? "Sparkles" : "Stars", at)->Add<eng::ParticleSystem>();
              p->sprite =
                  e.Render().LoadSprite(k == 0 ? "art/ui/sparkle_small.svg" : "art/props/sparkle.svg");
              p->burst = k == 0 ? 28 : 8;
              p->lifetime = {0.7f, 1.3f};
              p->speed = {220, 520};
              p->gravity = {0, -300, 0};
              p->start_size = k == 0 ? eng::Vec2{26, 46} : eng::Vec2{50, 80};
              p->start_color = k == 0 ? eng::Color::Hex(0xB9A2F0) : eng::Color::Hex(0xFFE27A);
            }
            // Two seconds outlast the longest particle life of 1.3, so the burst fades out by
            // itself before its root goes. A lifetime raised past 2 would be cut short.
            e.Remove(&root, 2);
          }};
}

void Potion(eng::Engine& e, UIManager& hub, eng::GameObject* hud) {
  eng::GameObject* group = Group(e, "SleepPotion", hud, {455, 385});
  // The coin and video buttons lie at the same spot in the group, so they are alternatives and
  // only one should be active at a time.
  ButtonParts coins = PictureButton(e, "PotionCoinsButton", group, "ui/button_round.svg", {},
                                    Bind(hub, &UIManager::AdSleepPotion, 1), 0.9f);
  Picture(e, "Potion", coins.object, "ui/potion.svg", {0, 6}, 0.62f);
  eng::GameObject* tag = &Picture(e, "Price", coins.object, "ui/counter_pill.svg", {0, -92}, 0.5f)->Object();
  // A picture's scale sets its size, not its children's units: the tag's parts are in canvas units.
  Picture(e, "Coin", tag, "ui/coin.svg", {-50, 0}, 0.42f);
  // Taken from the hub's constant, so the tag follows when the price is changed there.
  Label(e, "Amount", tag, std::to_string(UIManager::kPotionPrice), {18, 0}, {90, 44},
        {.font_size = 34, .color = kInk, .outline = 0, .translated = false});
  ButtonParts video = PictureButton(e, "PotionVideoButton", group, "ui/button_round.svg", {},
                                    Bind(hub, &UIManager::AdSleepPotion, 0), 0.9f);
  Picture(e, "Potion", video.object, "ui/potion.svg", {0, 6}, 0.62f);
  Picture(e, "Video", video.object, "ui/video.svg", {-52, -52}, 0.5f);
  // The position here is not the argument of AdSleepPotion: the coin button is entry 0 but passes
  // 1, and the video button is entry 1 but passes 0.
  hub.CaseWhatPotion = {coins.object, video.object};
  // Hides the whole offer through its group. The buttons inside stay active, so showing the offer
  // means activating the group and also choosing one of them.
  group->SetActive(false);
  // Only the recipe is stored; no burst exists until the hub makes a copy.
  hub.PrefabPotionEff = PotionBurst();
}

}  // namespace

// Needs the room manager and the HUD to exist already: the exit prompt stores pictures in the
// first, and the potion offer hangs under the second. The other panels make canvases of their own.
void BuildMenus(eng::Engine& e, UIManager& hub, RoomManager& rooms, eng::GameObject* hud) {
  // The same group the house's music source plays through, so the hub's music setting can act on
  // that track apart from the effects.
  hub.SoundMixer = &e.Audio().Group("Music");
  hub.FxMixer = &e.Audio().Group("Effects");
  Settings(e, hub);
  Daily(e, hub);
  Rating(e, hub);
  ExitPrompt(e, hub, rooms);
  Potion(e, hub, hud);
}

}  // namespace content::house
