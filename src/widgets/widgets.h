// The building blocks of the scenes' screen overlays, as a scene editor would lay them out: positions
// and sizes in canvas units (the 1080 x 1920 portrait screen, origin at its centre, y up), pictures
// from assets/art/.
#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/render/solid_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace content {

// Text colours of the game: warm brown on cream panels, cream with a brown outline over pictures.
inline constexpr eng::Color kInk = eng::Color::Hex(0x5A3A2E);
inline constexpr eng::Color kCream = eng::Color::Hex(0xFFF8EC);

// A root object drawn over the world, above canvases of a lower order.
eng::GameObject* Canvas(eng::Engine& e, const std::string& name, int sorting_order);

// An empty object with a rectangle of `size` centred on `pos` (a touch zone, a holder of children).
eng::GameObject* Widget(eng::Engine& e, const std::string& name, eng::GameObject* parent, eng::Vec2 pos,
                        eng::Vec2 size);

// An empty widget object (a group to show and hide together) at `pos` under `parent`.
eng::GameObject* Group(eng::Engine& e, const std::string& name, eng::GameObject* parent, eng::Vec2 pos = {});

// A picture at its own size times `scale`, centred on `pos`. Takes no touches unless told.
eng::Image* Picture(eng::Engine& e, const std::string& name, eng::GameObject* parent, const std::string& art,
                    eng::Vec2 pos, float scale = 1);

// A picture fitted into `size` (its proportions kept), centred on `pos`: an item's icon.
eng::Image* Icon(eng::Engine& e, const std::string& name, eng::GameObject* parent, const eng::Sprite& sprite,
                 eng::Vec2 pos, eng::Vec2 size);

// A plain rectangle of `color` (a dim behind a panel, a bar's track).
eng::Image* Rectangle(eng::Engine& e, const std::string& name, eng::GameObject* parent, eng::Vec2 pos,
                      eng::Vec2 size, eng::Color color);

struct LabelStyle {
  float font_size = 48;
  eng::Color color = kCream;
  float outline = 4;  // canvas units; 0 for none
  bool bold = true;
  eng::TextAlign align = eng::TextAlign::Center;
  bool translated = true;  // the text is a catalog key (English); false for a text the code writes
};

// A label; a non-empty translated text shows in the player's language (localization/tx_loc.h).
eng::Text* Label(eng::Engine& e, const std::string& name, eng::GameObject* parent, const std::string& text,
                 eng::Vec2 pos, eng::Vec2 size, const LabelStyle& style = {});

// A button whose face is a picture, with an optional label over it, calling `on_click`.
struct ButtonParts {
  eng::GameObject* object = nullptr;
  eng::Button* button = nullptr;
  eng::Image* face = nullptr;
  eng::Text* label = nullptr;  // none without a label text
};
ButtonParts PictureButton(eng::Engine& e, const std::string& name, eng::GameObject* parent,
                          const std::string& art, eng::Vec2 pos, std::function<void()> on_click,
                          float scale = 1);
// The same with a label over the face's label space (the rectangle `label_box` of the picture, pixels
// from its centre).
ButtonParts LabelButton(eng::Engine& e, const std::string& name, eng::GameObject* parent,
                        const std::string& art, eng::Vec2 pos, const std::string& text,
                        std::function<void()> on_click, eng::Vec2 label_offset = {},
                        eng::Vec2 label_size = {300, 90}, float font_size = 54);

// A dialog: a full-screen dim (`name` + "Dim") that swallows touches, and the panel picture `name` centred
// on `pos` with a title in its header band. Returns the panel's object: the dialog's content goes under it.
eng::GameObject* Dialog(eng::Engine& e, const std::string& name, eng::GameObject* parent,
                        const std::string& art, eng::Vec2 pos, const std::string& title, float header_y);

// A 3D solid on `o` (a mini-game's world), outlined `outline` units wide in the game's ink.
eng::SolidRenderer* InkedSolid(eng::GameObject& o, eng::Solid kind, eng::Vec3 size, eng::Color color,
                               float outline);

}  // namespace content
