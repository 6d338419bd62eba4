/*
 * Turns the object tree into a flat draw list. Build walks the tree with Gather, which hands
 * alpha, clip, touch state and canvas down by value and files each drawable under the world or a
 * canvas. The cameras' passes then draw the world far to near within a sorting order, and the
 * canvases follow. Drawables write through one DrawContext, which appends to the shared list.
 * Apply has to set that context before each Draw, because the state of the previous entry stays in
 * it.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/image_info.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_rect.h"

namespace eng {

// --- draw context ----------------------------------------------------------------------------------

void DrawContext::BeginWorld(const Camera* camera) {
  camera_ = camera;
  view_ = camera->View();
}

Vec3 DrawContext::Project(Vec3 p) const {
  if (camera_) return view_.Project(p);
  // Canvas y runs up and screen y down, hence the minus: with centre (540, 960) and scale 1, the
  // point (100, 200) lands at (640, 760).
  return {canvas_center_.x + p.x * canvas_scale_, canvas_center_.y - p.y * canvas_scale_, 1};
}

void DrawContext::Quad(const Sprite& sprite, const Vec2 corners[4], Color color, Rect uv) {
  color.a *= alpha;
  if (color.a <= 0.002f) return;
  DrawCommand cmd;
  cmd.kind = DrawCommand::Kind::Triangles;
  cmd.texture = sprite.texture;
  // The size the whole picture would have at this scale, taken from the longer of two opposite
  // edges: a quad 50 pixels wide that shows a quarter of the picture (uv.w 0.25) gives 200.
  cmd.raster_w = static_cast<int>(
      std::ceil(std::max((corners[1] - corners[0]).Length(), (corners[2] - corners[3]).Length()) /
                std::max(std::fabs(uv.w), 1e-3f)));
  cmd.raster_h = static_cast<int>(
      std::ceil(std::max((corners[3] - corners[0]).Length(), (corners[2] - corners[1]).Length()) /
                std::max(std::fabs(uv.h), 1e-3f)));
  cmd.first_index = static_cast<uint32_t>(list_.indices.size());
  cmd.index_count = 6;
  cmd.clip = clip_;
  // Indices count from the start of the whole vertex list, so base must be read before the new
  // corners go in.
  auto base = static_cast<uint32_t>(list_.vertices.size());
  const Vec2 uvs[4] = {{uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
  for (int i = 0; i < 4; ++i) list_.vertices.push_back({corners[i], uvs[i], color});
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) list_.indices.push_back(base + i);
  list_.commands.push_back(cmd);
}

void DrawContext::Pixels(std::shared_ptr<const PixelImage> image, const Vec2 corners[4], Color color) {
  Quad(Sprite{}, corners, color);
  // Repeats Quad's own alpha test: when Quad skips the picture, back() would be some other
  // command, or the list would be empty.
  if (color.a * alpha > 0.002f) list_.commands.back().pixels = std::move(image);
}

void DrawContext::Polygon(const Vec2* points, int count, Color color) {
  color.a *= alpha;
  if (count < 3 || color.a <= 0.002f) return;
  DrawCommand cmd;
  cmd.first_index = static_cast<uint32_t>(list_.indices.size());
  // A fan from the first point, which fits convex outlines; 8 points give 6 triangles, 18 indices.
  cmd.index_count = static_cast<uint32_t>((count - 2) * 3);
  cmd.clip = clip_;
  auto base = static_cast<uint32_t>(list_.vertices.size());
  for (int i = 0; i < count; ++i) list_.vertices.push_back({points[i], {0, 0}, color});
  for (int i = 1; i + 1 < count; ++i) {
    list_.indices.push_back(base);
    list_.indices.push_back(base + i);
    list_.indices.push_back(base + i + 1);
  }
  list_.commands.push_back(cmd);
}

void DrawContext::Triangles(const DrawVertex* vertices, int count) {
  if (count < 3) return;
  DrawCommand cmd;
  cmd.first_index = static_cast<uint32_t>(list_.indices.size());
  // Leftover vertices are appended but not drawn: a count of 7 gives 6 indices, and the next
  // command starts after the seventh.
  cmd.index_count = static_cast<uint32_t>(count - count % 3);
  cmd.clip = clip_;
  auto base = static_cast<uint32_t>(list_.vertices.size());
  for (int i = 0; i < count; ++i) {
    DrawVertex v = vertices[i];
    v.color.a *= alpha;
    list_.vertices.push_back(v);
    list_.indices.push_back(base + i);
  }
  list_.commands.push_back(cmd);
}

void DrawContext::Text(const DrawCommand& text) {
  DrawCommand cmd = text;
  cmd.kind = DrawCommand::Kind::Text;
  cmd.color.a *= alpha;
  cmd.outline_color.a *= alpha;
  cmd.clip = clip_;
  if (cmd.color.a <= 0.002f || cmd.text.empty()) return;
  list_.commands.push_back(std::move(cmd));
}

bool HitArea::Contains(Vec2 px) const {
  if (!PointInPolygon(px, poly, 4)) return false;
  if (!ellipse) return true;
  Vec2 ax = poly[1] - poly[0], ay = poly[3] - poly[0];
  float lx = ax.x * ax.x + ax.y * ax.y, ly = ay.x * ay.x + ay.y * ay.y;
  if (lx <= 0 || ly <= 0) return false;
  Vec2 d = px - poly[0];
  // Position along the two edges measured from the centre, -0.5 to 0.5 inside, so the ellipse
  // becomes a circle of radius 0.5. In a 200 by 100 area, a point 150 and 75 from the corner gives
  // 0.25 and 0.25; the squares add up to 0.125, within 0.25.
  float u = (d.x * ax.x + d.y * ax.y) / lx - 0.5f, v = (d.x * ay.x + d.y * ay.y) / ly - 0.5f;
  return u * u + v * v <= 0.25f;
}

void DrawContext::Hit(GameObject& object, HitArea::Kind kind, const Vec2 poly[4], bool hit_interactable,
                      bool ellipse) {
  if (!blocks) return;
  // The centre decides: an area partly cut by the mask is kept whole or dropped.
  if (clip_.w >= 0 && !clip_.Contains((poly[0] + poly[1] + poly[2] + poly[3]) * 0.25f)) return;
  HitArea h;
  h.ellipse = ellipse;
  h.object = object.Id();
  h.kind = kind;
  std::copy(poly, poly + 4, h.poly);
  // A disabled widget still records its area, marked as not interactable.
  h.interactable = hit_interactable && interactable;
  hits_.push_back(h);
}

void DrawContext::Label(GameObject& object, const std::string& text, const Vec2 poly[4]) {
  if (alpha <= 0.01f || text.empty()) return;
  if (clip_.w >= 0 && !clip_.Contains((poly[0] + poly[1] + poly[2] + poly[3]) * 0.25f)) return;
  TextArea t;
  t.object = object.Id();
  t.text = text;
  std::copy(poly, poly + 4, t.poly);
  texts_.push_back(std::move(t));
}

Vec3 Drawable::SortPoint() const {
  return Object().Position();
}

// --- renderer --------------------------------------------------------------------------------------

Renderer::Renderer(Engine& engine, int view_width, int view_height) : engine_(engine) {
  SetViewSize(view_width, view_height);
  list_.texture_paths = &texture_paths_;
}

void Renderer::SetViewSize(int width, int height) {
  // At least one pixel keeps CanvasScale above zero, which ScreenToCanvas divides by.
  list_.width = std::max(1, width);
  list_.height = std::max(1, height);
}

Sprite Renderer::LoadSprite(const std::string& path) {
  auto it = sprites_.find(path);
  if (it != sprites_.end()) return it->second;
  Sprite sprite;
  std::optional<std::string> bytes = engine_.Assets().Read(path);
  std::optional<ImageInfo> info = bytes ? ReadImageInfo(path, *bytes) : std::nullopt;
  if (info) {
    // The id is the path's index in texture_paths_, so entries there must keep their places.
    sprite.texture = static_cast<int32_t>(texture_paths_.size());
    texture_paths_.push_back(path);
    sprite.size = info->size;
    sprite.origin = info->origin;
  } else {
    engine_.LogLine("Missing picture: " + path);
  }
  // Failures are cached too, which is why a missing file is neither read nor logged again.
  sprites_[path] = sprite;
  return sprite;
}

Camera* Renderer::MainCamera() const {
  GameObject* o = main_camera_.get();
  return o ? o->Get<Camera>() : nullptr;
}

Vec2 Renderer::CanvasToScreen(Vec3 canvas) const {
  float s = CanvasScale();
  return {list_.width * 0.5f + canvas.x * s, list_.height * 0.5f - canvas.y * s};
}

// The inverse of CanvasToScreen: on a 540 by 960 view the scale is 0.5, and pixel (320, 380) gives
// canvas (100, 200).
Vec3 Renderer::ScreenToCanvas(Vec2 px) const {
  float s = CanvasScale();
  return {(px.x - list_.width * 0.5f) / s, (list_.height * 0.5f - px.y) / s, 0};
}

namespace {

// The screen rectangle of a widget, as pixels, cut to the clip it is already in.
Rect MaskRect(GameObject& object, Rect outer) {
  auto* rect = static_cast<UIRect*>(object.FindTrait(kTraitUIRect));
  if (!rect) return outer;
  Vec2 c[4];
  rect->ScreenCorners(c);
  // A turned widget is masked by the upright box around its corners.
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vec2& p : c) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  if (outer.w >= 0) {
    x0 = std::max(x0, outer.x), y0 = std::max(y0, outer.y);
    x1 = std::min(x1, outer.x + outer.w), y1 = std::min(y1, outer.y + outer.h);
  }
  // Clamped because a negative width means no clip at all: masks at x 0..100 and 150..200 give
  // -50, which becomes 0, an empty clip and not a missing one.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

void Renderer::Gather(GameObject* object, int canvas, float alpha, bool interactable, bool blocks,
                      Widget widget, Rect clip) {
  if (!object->ActiveSelf() || object->IsRemoving()) return;
  bool receives = false;
  // State first, drawables second: a group, mask or widget then applies to the object's own
  // drawables whatever the order of its components.
  for (const auto& c : object->Components()) {
    if (!c->Enabled()) continue;
    uint32_t traits = c->Traits();
    // The index is passed down, not a pointer, because canvases_ can grow further on in the walk.
    // A canvas inside a canvas draws with the outer one.
    if ((traits & kTraitCanvas) && canvas < 0) {
      canvas = static_cast<int>(canvases_.size());
      canvases_.push_back({static_cast<Canvas*>(c.get())->sorting_order, {}});
    }
    if (traits & kTraitCanvasGroup) {
      auto* group = static_cast<CanvasGroup*>(c.get());
      alpha *= group->alpha;
      interactable = interactable && group->interactable;
      blocks = blocks && group->blocks_raycasts;
    }
    if (traits & kTraitCamera) cameras_.push_back(static_cast<Camera*>(c.get()));
    if (traits & kTraitRectMask) clip = MaskRect(*object, clip);
    if (traits & kTraitButton) widget = {HitArea::Kind::Button, static_cast<Button*>(c.get())->interactable};
    if (traits & kTraitSlider) widget = {HitArea::Kind::Slider, static_cast<Slider*>(c.get())->interactable};
    if (traits & kTraitInputField)
      widget = {HitArea::Kind::InputField, static_cast<InputField*>(c.get())->interactable};
    receives = receives || c->ReceivesTouches();
  }
  // A plain receiver of touches starts a widget of its own (its graphics take touches for it).
  if (receives && widget.kind == HitArea::Kind::Graphic) widget = {};
  for (const auto& c : object->Components()) {
    Drawable* d = c->AsDrawable();
    if (!d || !c->Enabled()) continue;
    Entry e{d, alpha, interactable, blocks, widget, clip, 0};
    if (canvas >= 0)
      canvases_[canvas].entries.push_back(e);
    else
      world_.push_back(e);
  }
  for (GameObject* child : object->Children())
    Gather(child, canvas, alpha, interactable, blocks, widget, clip);
}

void Renderer::Apply(DrawContext& ctx, const Entry& e) const {
  ctx.alpha = e.alpha;
  ctx.interactable = e.interactable;
  ctx.blocks = e.blocks;
  ctx.widget_kind = e.widget.kind;
  ctx.widget_interactable = e.widget.interactable;
  ctx.SetClip(e.clip);
}

void Renderer::Build() {
  list_.Clear();
  hits_.clear();
  texts_.clear();
  cameras_.clear();
  world_.clear();
  canvases_.clear();
  for (GameObject* root : engine_.AllRoots()) Gather(root, -1, 1, true, true, {}, Rect{0, 0, -1, -1});

  // Stable sorting keeps tree order between equal depths; the lowest depth is drawn first and
  // becomes the main camera.
  std::stable_sort(cameras_.begin(), cameras_.end(),
                   [](Camera* a, Camera* b) { return a->depth < b->depth; });
  main_camera_ = cameras_.empty() ? ObjectRef() : ObjectRef(&cameras_.front()->Object());
  list_.clear = cameras_.empty() ? Color{0, 0, 0, 1} : cameras_.front()->background;

  DrawContext ctx(list_, hits_, texts_, &scratch_);
  std::vector<Entry>& seen = seen_;
  for (Camera* camera : cameras_) {
    if (camera != cameras_.front() && camera->clear) {
      // A later camera that clears hides what was drawn before it.
      list_.Clear();
      hits_.clear();
      texts_.clear();
      list_.clear = camera->background;
    }
    ctx.BeginWorld(camera);
    const CameraView view = camera->View();
    seen.clear();
    for (const Entry& e : world_) {
      if (!camera->Sees(e.drawable->Object().Layer())) continue;
      // Depth depends on the camera, so it goes into a copy, and world_ stays in tree order for
      // the next one.
      Entry s = e;
      s.depth = view.Project(e.drawable->SortPoint()).z;
      seen.push_back(s);
    }
    std::stable_sort(seen.begin(), seen.end(), [](const Entry& a, const Entry& b) {
      // sorting_order outranks distance; within one order the farther entry comes first, so nearer
      // ones cover it.
      if (a.drawable->sorting_order != b.drawable->sorting_order)
        return a.drawable->sorting_order < b.drawable->sorting_order;
      return a.depth > b.depth;
    });
    for (const Entry& e : seen) {
      Apply(ctx, e);
      e.drawable->Draw(ctx);
    }
  }

  std::stable_sort(canvases_.begin(), canvases_.end(), [](const CanvasPass& a, const CanvasPass& b) {
    return a.sorting_order < b.sorting_order;
  });
  // Canvases come after the last camera, so a camera that clears cannot wipe them.
  ctx.BeginCanvas(CanvasScale(), {list_.width * 0.5f, list_.height * 0.5f});
  for (const CanvasPass& pass : canvases_)
    for (const Entry& e : pass.entries) {
      Apply(ctx, e);
      e.drawable->Draw(ctx);
    }
}

}  // namespace eng
