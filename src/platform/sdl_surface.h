// The way from an SDL surface to a `Bitmap`, for the files of this folder that decode or rasterise.
#pragma once

#include "platform/bitmap.h"

#include <SDL_surface.h>

#include <memory>

namespace mj {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Nothing for no surface.
std::optional<Bitmap> toBitmap(SurfacePtr surface);

} // namespace mj
