// The bath's screen parts: the close button and the soap button, the soap pop-up with its row of icons
// ("SoapButton0".."SoapButton4", three at a time) and arrows, the buy panel, the temperature switch,
// and the frost and shine overlays of the shower.
#include <array>

#include "content/bathroom/bath_parts.h"
#include "content/bathroom/scene_parts.h"
#include "content/scene_motions.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_rect.h"
#include "rooms/bathroom/bathroom.h"
#include "widgets/widgets.h"

namespace content::bathroom {

namespace {

constexpr float kLeaveAfter = 0.25f;  // seconds from the close button to leaving
constexpr float kIconSpacing = 230, kIconSize = 150;

// The temperature switch: the slider's width in canvas units and each setting's value on it.
constexpr float kSwitchWidth = 560;
struct Setting {
  const char* name;
  const char* art;
  float value;
};
// The order matters: BuildTemperatureSwitch takes entry 1, the normal setting, as the slider's
// starting value.
constexpr std::array<Setting, 3> kSettings{{{"WaterHot", "bathroom/temp_hot.svg", 0.15f},
                                            {"WaterNormal", "bathroom/temp_normal.svg", 0.5f},
                                            {"WaterCold", "bathroom/temp_cold.svg", 0.85f}}};

// A group that fades as a whole: a dialog's root, an overlay.
eng::GameObject* FadingGroup(eng::Engine& e, const std::string& name, eng::GameObject* parent) {
  eng::GameObject* group = Group(e, name, parent);
  group->Add<eng::CanvasGroup>();
  return group;
}

eng::GameObject* SoapIcon(eng::Engine& e, eng::GameObject* row, int soap, int price,
                          const eng::Ref<Bathroom>& bath) {
  // The click handler holds a Ref and not a plain pointer, so a click after the Bathroom is gone
  // finds null and does nothing. The other handlers that call into the Bathroom object do the
  // same.
  ButtonParts icon =
      PictureButton(e, "SoapButton" + std::to_string(soap), row, SoapArt(soap), {}, [bath, soap] {
        if (Bathroom* b = bath.get()) b->ClickSoap(soap);
      });
  // 150 by 105 units. The shop button's 100 by 70 and the buy panel's 200 by 140 keep the same
  // 10:7 shape, and preserve_aspect stops the picture from being stretched to fill it.
  icon.object->Get<eng::UIRect>()->size = {kIconSize, kIconSize * 0.7f};
  icon.face->preserve_aspect = true;
  // Child 0: not owned yet, a padlock with the price; child 1: in use, a tick.
  eng::GameObject* locked = Group(e, "NotOwned", icon.object, {0, -70});
  Picture(e, "Tag", locked, "ui/counter_pill.svg", {0, 0}, 0.5f);
  Picture(e, "Coin", locked, "ui/coin.svg", {-50, 0}, 0.42f);
  Label(e, "Price", locked, std::to_string(price), {18, 0}, {90, 44},
        {.font_size = 34, .color = kInk, .outline = 0, .translated = false});
  Picture(e, "Lock", locked, "ui/lock.svg", {60, 110}, 0.6f);
  eng::GameObject* in_use = Group(e, "InUse", icon.object, {55, 50});
  Picture(e, "Tick", in_use, "ui/selected_mark.svg", {}, 0.55f);
  // Icons start hidden because there are five soaps and room for three; nothing in this builder
  // turns one on.
  icon.object->SetActive(false);
  return icon.object;
}

void BuildPopUp(eng::Engine& e, eng::GameObject* canvas, Bathroom& bath) {
  eng::Ref<Bathroom> ref(&bath);
  eng::GameObject* root = FadingGroup(e, "SoapPopUpRoot", canvas);
  eng::GameObject* panel = Dialog(e, "SoapPopUp", root, "ui/panel_small.svg", {0, 40}, "Soaps", 237);
  // Three frames at x = -230, 0 and 230. The row below gets the same spacing, so change both
  // through kIconSpacing or the icons leave their frames.
  for (int slot = -1; slot <= 1; ++slot)
    Picture(e, "SoapSlot", panel, "ui/item_frame.svg", {slot * kIconSpacing, -50}, 0.95f);
  eng::GameObject* row = Group(e, "SoapRow", panel, {0, -40});
  row->Add<ShownRow>()->spacing = kIconSpacing;
  // Reads one price per soap, so bath.Prices must already hold kSoapCount entries; BuildBath fills
  // it before it calls BuildBathPanels. Pushing in soap order makes the index in IconSoaps the
  // soap's number.
  for (int soap = 0; soap < kSoapCount; ++soap)
    bath.IconSoaps.push_back(SoapIcon(e, row, soap, bath.Prices[soap], ref));
  PictureButton(
      e, "SoapArrowLeft", panel, "ui/arrow_left.svg", {-440, -50},
      [ref] {
        if (Bathroom* b = ref.get()) b->MoveUpDown(0);
      },
      0.8f);
  PictureButton(
      e, "SoapArrowRight", panel, "ui/arrow_right.svg", {440, -50},
      [ref] {
        if (Bathroom* b = ref.get()) b->MoveUpDown(1);
      },
      0.8f);
  PictureButton(
      e, "SoapPopUpClose", panel, "ui/close.svg", {360, 255},
      [ref] {
        if (Bathroom* b = ref.get()) b->PopUpPanel(0);
      },
      0.8f);
  // The path repeats the dialog's name given above, so renaming the dialog means changing this
  // string too.
  Animate(*root, motions::Dialog("SoapPopUpDim/SoapPopUp"));
  root->SetActive(false);
  bath.PopUpSoaps = root;
}

void BuildBuyPanel(eng::Engine& e, eng::GameObject* canvas, Bathroom& bath) {
  eng::Ref<Bathroom> ref(&bath);
  eng::GameObject* root = FadingGroup(e, "SoapBuyRoot", canvas);
  eng::GameObject* panel = Dialog(e, "SoapBuy", root, "ui/panel_small.svg", {0, 40}, "New soap", 237);
  Picture(e, "SoapBuyFrame", panel, "ui/item_frame.svg", {-170, -60}, 1.1f);
  // Soap 1 is only the starting picture, and the price label below starts empty. The panel serves
  // all soaps: Bathroom gets both widgets through ImgToSet and PriceText, to fill in for the soap
  // on offer.
  eng::Image* soap = Picture(e, "SoapBuyPicture", panel, SoapArt(1), {-170, -60});
  soap->Object().Get<eng::UIRect>()->size = {200, 140};
  soap->preserve_aspect = true;
  bath.ImgToSet = soap;
  Picture(e, "SoapBuyCoin", panel, "ui/coin.svg", {90, 20}, 0.8f);
  bath.PriceText = Label(e, "SoapBuyPrice", panel, "", {190, 20}, {140, 80},
                         {.font_size = 64, .color = kInk, .outline = 0});
  LabelButton(e, "SoapBuyButton", panel, "ui/button_pill_green.svg", {150, -160}, "Buy", [ref] {
    if (Bathroom* b = ref.get()) b->BuySoap();
  }).object->SetLocalScale(0.75f);
  PictureButton(
      e, "SoapBuyClose", panel, "ui/close.svg", {360, 255},
      [ref] {
        if (Bathroom* b = ref.get()) b->EDPanelBuy(0);
      },
      0.8f);
  Animate(*root, motions::Dialog("SoapBuyDim/SoapBuy"));
  root->SetActive(false);
  bath.PanelBuy = root;
}

// A full-screen picture over everything of the bath that takes no touches, fading in when shown.
eng::GameObject* Overlay(eng::Engine& e, const std::string& name, eng::GameObject* canvas,
                         const std::string& art, eng::Vec2 at, float in_seconds, float out_seconds) {
  eng::GameObject* root = FadingGroup(e, name, canvas);
  Picture(e, name + "Picture", root, art, at);
  // The two times are set per overlay: the shine comes in over 0.3 s and leaves over 0.5 s, the
  // frost takes 0.4 s each way.
  Animate(*root, FadeInOut(in_seconds, out_seconds));
  root->SetActive(false);
  return root;
}

}  // namespace

// Soap 3 gives "bathroom/soap_3.svg". The number is not checked, so callers must stay within 0 to
// kSoapCount - 1.
std::string SoapArt(int soap) {
  return "bathroom/soap_" + std::to_string(soap) + ".svg";
}

// Builds three canvases, each with its own sorting order, so controls, overlays and dialogs stack
// independently of the order of creation. Only the controls canvas is handed to bath.Canvas; the
// dialogs are reached through PopUpSoaps and PanelBuy.
BathPanels BuildBathPanels(eng::Engine& e, Bathroom& bath) {
  eng::Ref<Bathroom> ref(&bath);
  eng::GameObject* controls = Canvas(e, "BathCanvas", kControlsOrder);
  // Unload is static, so this button needs no Ref to the Bathroom.
  PictureButton(e, "BathCloseButton", controls, "ui/close.svg", {-440, 640},
                [] { Bathroom::Unload(kLeaveAfter); });
  ButtonParts shop = PictureButton(e, "SoapShop", controls, "ui/button_round_blue.svg", {-400, -835}, [ref] {
    if (Bathroom* b = ref.get()) b->PopUpPanel(1);
  });
  eng::Image* soap = Picture(e, "SoapShopSoap", shop.object, SoapArt(0), {0, 0});
  soap->Object().Get<eng::UIRect>()->size = {100, 70};
  soap->preserve_aspect = true;
  bath.Canvas = controls;

  eng::GameObject* overlays = Canvas(e, "BathOverlay", kOverlayOrder);
  // The overlays are returned instead of being stored in Bathroom because their user, DragShower,
  // is built later; BuildShowerSet then passes them on to it.
  BathPanels panels;
  panels.shine = Overlay(e, "ShineOverlay", overlays, "bathroom/shine.svg", {0, 330}, 0.3f, 0.5f);
  panels.frost = Overlay(e, "FrostOverlay", overlays, "bathroom/frost_frame.svg", {}, 0.4f, 0.4f);

  eng::GameObject* dialogs = Canvas(e, "BathPanels", kPanelsOrder);
  BuildPopUp(e, dialogs, bath);
  BuildBuyPanel(e, dialogs, bath);
  return panels;
}

eng::Slider* BuildTemperatureSwitch(eng::Engine& e, eng::GameObject& set) {
  // Parented to the shower's set, so the switch is shown and hidden together with it.
  eng::GameObject* canvas = Group(e, "ShowerControls", &set);
  canvas->Add<eng::Canvas>()->sorting_order = kControlsOrder;
  eng::GameObject* bar = Group(e, "Temperature", canvas, {170, -842});
  bar->Add<eng::UIRect>()->size = {kSwitchWidth, 110};
  // The track takes touches itself, so a finger on the bare bar between the buttons is caught as
  // well.
  Picture(e, "TemperatureTrack", bar, "bathroom/temp_track.svg", {})->raycast_target = true;
  eng::GameObject* handle =
      &Picture(e, "TemperatureChosen", bar, "ui/room_button_selected.svg", {}, 0.62f)->Object();
  auto* slider = bar->Add<eng::Slider>();
  slider->handle = handle;
  // The starting value is written straight to the field, while the buttons below go through
  // SetValue.
  slider->value = kSettings[1].value;
  eng::Ref<eng::Slider> ref(slider);
  for (const Setting& s : kSettings) {
    // The bar's centre is value 0.5, so a button's x is its distance from there times the width:
    // hot is (0.15 - 0.5) * 560 = -196, normal 0 and cold 196. Each button thus stands at the
    // point of the track whose value it sets.
    const float value = s.value;
    PictureButton(e, s.name, bar, s.art, {(value - 0.5f) * kSwitchWidth, 0}, [ref, value] {
      if (eng::Slider* sl = ref.get()) sl->SetValue(value);
    });
  }
  return slider;
}

}  // namespace content::bathroom
