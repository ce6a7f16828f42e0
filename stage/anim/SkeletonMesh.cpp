/*
 * Draws a skeleton's visible attachments in slot order, gathering neighbours that share a texture
 * into one draw call. Draw places the skeleton through its pose and the camera; DrawMapped takes a
 * ready map to the screen. Both fill the same vertex and index buffers, which Flush sends and
 * empties.
 */
#include "stage/anim/SkeletonMesh.h"

#include "stage/anim/Skeleton.h"
#include "stage/render/Camera2D.h"
#include "stage/render/Renderer.h"

namespace stage {

Affine2D WorldToScreenMap(const Camera2D& camera) {
  return SampleAffine([&](Vector2 world) { return camera.WorldToScreen(world); });
}

void SkeletonMesh::Draw(Renderer& renderer, const Camera2D& camera) const {
  DrawMapped(renderer, WorldToScreenMap(camera) * Affine2D::FromTrs(pose.position, pose.rotationDegrees, pose.scale));
}

void SkeletonMesh::DrawMapped(Renderer& renderer, const Affine2D& skeletonToScreen, const Color& extraTint) const {
  // Leaving before Slots() is called also leaves a pose set by PoseFrom unworked.
  if (skeleton_ == nullptr || !renderer.DrawsPixels()) return;
  vertices_.clear();
  indices_.clear();
  const Texture* batchTexture = nullptr;
  const auto& slots = skeleton_->Slots();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const Attachment* attachment = slots[i].attachment;
    if (attachment == nullptr) continue;
    const Texture* texture = nullptr;
    if (attachment->GetKind() == Attachment::Kind::Mesh) {
      texture = renderer.Textures().Get(attachment->TexturePath());
      // A missing texture is logged by the cache; the mesh is left out rather than drawn white.
      if (texture == nullptr) continue;
    }
    // One call takes one texture, so a change sends what is gathered first. Textures A, A, none, A
    // make three calls, keeping the draw order.
    if (texture != batchTexture) {
      Flush(renderer, batchTexture);
      batchTexture = texture;
    }
    const int bone = skeleton_->Data().Slots()[i].bone;
    const Affine2D toScreen = skeletonToScreen * skeleton_->Bones()[static_cast<std::size_t>(bone)].world;
    const Color slotColor = slots[i].color * tint * extraTint;
    const int first = static_cast<int>(vertices_.size());
    for (const AttachmentVertex& vertex : attachment->Vertices()) {
      const Vector2 p = toScreen.Apply(vertex.position);
      vertices_.push_back({{p.x, p.y}, (vertex.color * slotColor).ToSdl(), {vertex.uv.x, vertex.uv.y}});
    }
    // Attachment indices count from 0; after 4 gathered vertices, index 2 becomes 6.
    for (const int index : attachment->Indices()) indices_.push_back(first + index);
  }
  Flush(renderer, batchTexture);
}

void SkeletonMesh::Flush(Renderer& renderer, const Texture* texture) const {
  if (!indices_.empty()) renderer.DrawGeometry(vertices_, indices_, texture);
  vertices_.clear();
  indices_.clear();
}

}  // namespace stage
