/*
 * Walks the object tree of the canvases for two ends: DrawTree paints it and HitTree finds what
 * lies under a point. Both place children through ChildFrame, so a press meets rectangles where
 * they are drawn. Painting goes forward through canvases and children and hit testing goes
 * backward, because whatever is painted later lies on top.
 */
#include "engine/ui/UiRenderer.h"

#include <cmath>

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiDrawables.h"
#include "engine/ui/UiGraphic.h"

namespace knoll {
namespace {

/// A frame's child: the child's rectangle in it, or the same frame for a child without one.
UiFrame ChildFrame(const Object& child, const UiFrame& parent, const UiRect*& rect) {
  rect = child.Get<UiRect>();
  return rect && rect->IsEnabled() ? rect->FrameIn(parent) : parent;
}

void DrawTree(const Object& object, const UiFrame& frame, const UiRect* rect, UiDrawContext& context,
              const SDL_Rect* clip) {
  // An inactive object ends its whole branch, so the walk need not ask about its ancestors.
  if (!object.ActiveSelf()) return;
  context.batch.SetClip(clip);
  for (const auto& component : object.Components())
    if (auto* drawn = dynamic_cast<UiDrawn*>(component.get()); drawn && component->IsEnabled())
      drawn->Draw(context, frame);

  SDL_Rect inner;
  const SDL_Rect* childClip = clip;
  if (rect && rect->clipsChildren) {
    inner = DeviceBounds(frame, context.scale, context.screenHeight);
    // With no overlap the clip becomes an empty rectangle, not null, because null stands for no
    // clipping and would show the children in full.
    if (clip && !SDL_IntersectRect(clip, &inner, &inner)) inner = {0, 0, 0, 0};
    childClip = &inner;
  }
  for (const Object* child : object.Children()) {
    const UiRect* childRect = nullptr;
    const UiFrame childFrame = ChildFrame(*child, frame, childRect);
    DrawTree(*child, childFrame, childRect, context, childClip);
  }
  // The children may have left their own clip in the batch, so this object's is put back before
  // its DrawOver calls.
  context.batch.SetClip(clip);
  for (const auto& component : object.Components())
    if (auto* drawn = dynamic_cast<UiDrawn*>(component.get()); drawn && component->IsEnabled())
      drawn->DrawOver(context, frame);
}

/// The topmost raycast target at a canvas point under this object, children before their parent.
Object* HitTree(Object& object, const UiFrame& frame, const UiRect* rect, glm::vec2 point) {
  if (!object.ActiveSelf()) return nullptr;
  if (!(rect && rect->clipsChildren) || frame.Contains(point)) {
    const auto& children = object.Children();
    // Last child first: it was drawn over its siblings.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      const UiRect* childRect = nullptr;
      const UiFrame childFrame = ChildFrame(**it, frame, childRect);
      if (Object* hit = HitTree(**it, childFrame, childRect, point)) return hit;
    }
  }
  for (const auto& component : object.Components())
    if (auto* graphic = dynamic_cast<UiGraphic*>(component.get()))
      if (graphic->IsEnabled() && graphic->raycastTarget && frame.Contains(point)) return &object;
  return nullptr;
}

}  // namespace

SDL_Rect DeviceBounds(const UiFrame& frame, float scale, int screenHeight) {
  // All four corners are needed, since in a turned frame any of them can be the outermost.
  const glm::vec2 local[4] = {
      frame.low, {frame.high.x, frame.low.y}, frame.high, {frame.low.x, frame.high.y}};
  glm::vec2 low(1e9f), high(-1e9f);
  for (const glm::vec2& corner : local) {
    const glm::vec2 canvas = frame.CanvasPoint(corner);
    const glm::vec2 device{canvas.x * scale, static_cast<float>(screenHeight) - canvas.y * scale};
    low = glm::min(low, device);
    high = glm::max(high, device);
  }
  // Rounded outward to whole pixels: 10.2 to 19.5 becomes x 10 and a width of 10, so no partly
  // covered pixel is cut off.
  const int x = static_cast<int>(std::floor(low.x)), y = static_cast<int>(std::floor(low.y));
  return {x, y, static_cast<int>(std::ceil(high.x)) - x, static_cast<int>(std::ceil(high.y)) - y};
}

UiRenderer::UiRenderer(World& world, Renderer& renderer) : world_(world), renderer_(renderer) {
  // The renderer must outlive this object, since the destructor calls it to take the overlay out.
  renderer_.AddOverlay(*this);
}

UiRenderer::~UiRenderer() {
  renderer_.RemoveOverlay(*this);
}

void UiRenderer::Draw(GeometryBatch& batch) {
  const Screen& screen = ScreenOf(world_);
  for (const Canvas* canvas : CanvasesInOrder(world_)) {
    UiDrawContext context{batch, batch.Target(), canvas->Scale(), screen.height, world_.Time().real};
    DrawTree(canvas->object(), canvas->RootFrame(), nullptr, context, nullptr);
  }
  // Leaves no canvas's clip behind for whatever uses the batch next.
  batch.SetClip(nullptr);
}

Object* RaycastUi(World& world, glm::vec2 screen) {
  const auto& canvases = CanvasesInOrder(world);
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    const Canvas& canvas = **it;
    if (Object* hit = HitTree(canvas.object(), canvas.RootFrame(), nullptr, canvas.FromScreen(screen)))
      return hit;
  }
  return nullptr;
}

}  // namespace knoll
