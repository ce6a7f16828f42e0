/*
 * Takes ownership of the SDL texture; a null one never reaches the deleter.
 */
#include "stage/render/Texture.h"

#include <SDL2/SDL_render.h>

namespace stage {

Texture::Texture(SDL_Texture* texture, int width, int height) : texture_(texture), width_(width), height_(height) {}

void Texture::Deleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

}  // namespace stage
