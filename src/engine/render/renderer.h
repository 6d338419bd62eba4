// Builds the frame's draw list (phase 9): every camera draws the world drawables it sees, sorted,
// then every canvas draws its widgets in hierarchy order on top. Also keeps the hit areas and the
// visible labels of the frame for the next frame's touches and for the `ui` listing.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace eng {

class Engine;
class Camera;

class Renderer {
 public:
  // Canvas units: the portrait reference screen, origin at its centre, y up.
  static constexpr float kCanvasWidth = 1080;
  static constexpr float kCanvasHeight = 1920;

  Renderer(Engine& engine, int view_width, int view_height);
  void SetViewSize(int width, int height);
  int ViewWidth() const { return list_.width; }
  int ViewHeight() const { return list_.height; }

  // A picture under assets/ by path ("art/ui/coin.svg"); its size comes from the file. A missing
  // file is logged once and gives an empty sprite, which draws nothing.
  Sprite LoadSprite(const std::string& path);
  const std::vector<std::string>& TexturePaths() const { return texture_paths_; }

  void Build();
  const DrawList& List() const { return list_; }
  const std::vector<HitArea>& Hits() const { return hits_; }
  const std::vector<TextArea>& Texts() const { return texts_; }
  Camera* MainCamera() const;  // of the last frame drawn

  float CanvasScale() const { return list_.width / kCanvasWidth; }
  Vec2 CanvasToScreen(Vec3 canvas) const;
  Vec3 ScreenToCanvas(Vec2 screen_px) const;

 private:
  struct Widget {
    HitArea::Kind kind = HitArea::Kind::Graphic;
    bool interactable = true;
  };
  struct Entry {
    Drawable* drawable;
    float alpha;
    bool interactable;
    bool blocks;
    Widget widget;
    Rect clip;    // pixels; w < 0: none
    float depth;  // world: distance from the camera
  };
  struct CanvasPass {
    int sorting_order;
    std::vector<Entry> entries;
  };

  void Gather(GameObject* object, int canvas, float alpha, bool interactable, bool blocks, Widget widget,
              Rect clip);
  void Apply(DrawContext& ctx, const Entry& e) const;

  Engine& engine_;
  DrawList list_;
  std::vector<HitArea> hits_;
  std::vector<TextArea> texts_;
  std::vector<std::string> texture_paths_;
  std::unordered_map<std::string, Sprite> sprites_;
  std::vector<Camera*> cameras_;
  ObjectRef main_camera_;
  std::vector<Entry> world_;
  std::vector<CanvasPass> canvases_;
  std::vector<Entry> seen_;  // the world drawables one camera sees, sorted
  DrawScratch scratch_;
};

}  // namespace eng
