/*
 * Builds UI objects in code, the larger ones out of the smaller. Widget makes a positioned object
 * with a size; pictures, icons, rectangles and labels add one visible component to it; buttons and
 * dialogs combine those. Images ignore touches unless a builder turns raycast_target back on, so
 * decoration does not block what lies beneath it. Positions are local to the parent.
 */
#include "widgets/widgets.h"

#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "localization/tx_loc.h"

namespace content {

eng::GameObject* Widget(eng::Engine& e, const std::string& name, eng::GameObject* parent, eng::Vec2 pos,
                        eng::Vec2 size) {
  eng::GameObject* o = e.CreateObject(name, parent);
  o->SetLocalPosition({pos.x, pos.y, 0});
  o->Add<eng::UIRect>()->size = size;
  return o;
}

eng::GameObject* Canvas(eng::Engine& e, const std::string& name, int sorting_order) {
  eng::GameObject* o = e.CreateObject(name);
  o->Add<eng::Canvas>()->sorting_order = sorting_order;
  return o;
}

// Unlike Widget it adds no UIRect: the object has a position for its children but no size of its
// own.
eng::GameObject* Group(eng::Engine& e, const std::string& name, eng::GameObject* parent, eng::Vec2 pos) {
  eng::GameObject* o = e.CreateObject(name, parent);
  o->SetLocalPosition({pos.x, pos.y, 0});
  return o;
}

eng::Image* Picture(eng::Engine& e, const std::string& name, eng::GameObject* parent, const std::string& art,
                    eng::Vec2 pos, float scale) {
  eng::Sprite sprite = e.Render().LoadSprite("art/" + art);
  // The size comes from the art: a 200 x 100 sprite at scale 0.5 gives a 100 x 50 widget.
  auto* image = Widget(e, name, parent, pos, sprite.size * scale)->Add<eng::Image>();
  image->sprite = sprite;
  image->raycast_target = false;
  return image;
}

eng::Image* Icon(eng::Engine& e, const std::string& name, eng::GameObject* parent, const eng::Sprite& sprite,
                 eng::Vec2 pos, eng::Vec2 size) {
  auto* image = Widget(e, name, parent, pos, size)->Add<eng::Image>();
  image->sprite = sprite;
  // Here the caller sets the box, not the sprite, so the aspect is kept to avoid stretching art of
  // another shape.
  image->preserve_aspect = true;
  image->raycast_target = false;
  return image;
}

eng::Image* Rectangle(eng::Engine& e, const std::string& name, eng::GameObject* parent, eng::Vec2 pos,
                      eng::Vec2 size, eng::Color color) {
  // No sprite is set; the image is just its colour.
  auto* image = Widget(e, name, parent, pos, size)->Add<eng::Image>();
  image->color = color;
  image->raycast_target = false;
  return image;
}

eng::Text* Label(eng::Engine& e, const std::string& name, eng::GameObject* parent, const std::string& text,
                 eng::Vec2 pos, eng::Vec2 size, const LabelStyle& style) {
  auto* label = Widget(e, name, parent, pos, size)->Add<eng::Text>();
  label->text = text;
  label->font_size = style.font_size;
  label->color = style.color;
  label->outline = style.outline;
  label->bold = style.bold;
  label->align = style.align;
  // An empty label gets no translator, even with `translated` set; a caller that fills in the text
  // later has to see to its translation itself.
  if (style.translated && !text.empty()) label->Object().Add<tx_LOC>();
  return label;
}

ButtonParts PictureButton(eng::Engine& e, const std::string& name, eng::GameObject* parent,
                          const std::string& art, eng::Vec2 pos, std::function<void()> on_click,
                          float scale) {
  ButtonParts parts;
  parts.face = Picture(e, name, parent, art, pos, scale);
  // Picture switched touches off; a button's face needs them.
  parts.face->raycast_target = true;
  parts.object = &parts.face->Object();
  parts.button = parts.object->Add<eng::Button>();
  // An empty on_click adds no listener, so the caller can attach its own through parts.button.
  // parts.label stays unset here; LabelButton fills it.
  if (on_click) parts.button->AddListener(std::move(on_click));
  return parts;
}

ButtonParts LabelButton(eng::Engine& e, const std::string& name, eng::GameObject* parent,
                        const std::string& art, eng::Vec2 pos, const std::string& text,
                        std::function<void()> on_click, eng::Vec2 label_offset, eng::Vec2 label_size,
                        float font_size) {
  ButtonParts parts = PictureButton(e, name, parent, art, pos, std::move(on_click));
  // The label is a child of the button's object, so label_offset counts from the button and the
  // text moves with it.
  parts.label = Label(e, name + "Label", parts.object, text, label_offset, label_size,
                      {.font_size = font_size, .outline = 5});
  return parts;
}

// The panel is a child of the dimming rectangle, which sits at the parent's origin, so `pos` reads
// as if it were relative to `parent`. The panel is what comes back: hiding or removing the whole
// dialog has to go through the panel's parent, or the dimmer stays and keeps taking touches.
eng::GameObject* Dialog(eng::Engine& e, const std::string& name, eng::GameObject* parent,
                        const std::string& art, eng::Vec2 pos, const std::string& title, float header_y) {
  eng::Image* dim =
      Rectangle(e, name + "Dim", parent, {}, {eng::Renderer::kCanvasWidth, eng::Renderer::kCanvasHeight},
                eng::Color::Hex(0x1B1430, 0.55f));
  dim->raycast_target = true;  // the house below takes no touches while the dialog is up
  eng::GameObject* panel = &Picture(e, name, &dim->Object(), art, pos)->Object();
  if (!title.empty())
    Label(e, name + "Title", panel, title, {0, header_y}, {640, 110}, {.font_size = 64, .outline = 6});
  return panel;
}

// Every solid made here shares the kInk outline colour; only the outline's width is the caller's
// choice.
eng::SolidRenderer* InkedSolid(eng::GameObject& o, eng::Solid kind, eng::Vec3 size, eng::Color color,
                               float outline) {
  auto* solid = o.Add<eng::SolidRenderer>();
  solid->solid = kind;
  solid->size = size;
  solid->color = color;
  solid->outline = outline;
  solid->outline_color = kInk;
  return solid;
}

}  // namespace content
