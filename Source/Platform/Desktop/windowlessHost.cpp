/*
 * Gives an engine what it needs to run without a window: real images and font metrics, silent
 * audio, offline services, and this object as the console. Pictures are drawn only on request, by
 * a software renderer into a surface in memory that is then written out as a PNG.
 */
#include "Platform/Desktop/windowlessHost.h"

#include "Platform/Base/fatalError.h"
#include "Platform/Desktop/desktopSystem.h"
#include "Platform/Desktop/sdlCanvas.h"
#include "Platform/Desktop/silentOutput.h"

#include <SDL_image.h>
#include <fmt/core.h>

namespace kelbrin {
namespace {

// A canvas in memory. It is kept from picture to picture for the sake of its decoded images.
struct Film {
    // The order matters: the renderer draws on the surface and the canvas through the renderer, so
    // each is built after what it uses and destroyed before it.
    Size size;
    sdl::Surface surface;
    sdl::Renderer renderer;
    SdlCanvas canvas;

    Film(Size pixels, ImageLibrary& library)
        : size(pixels),
          surface(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(pixels.width), static_cast<int>(pixels.height), 32,
                                                 SDL_PIXELFORMAT_RGB888)),
          renderer(SDL_CreateSoftwareRenderer(surface.get())), canvas(*renderer, library) {}
};

} // namespace

struct WindowlessHost::Media {
    ImageLibrary library;
    SilentOutput audio;
    // Last, so that it goes before the library its canvas was made with.
    std::optional<Film> film;

    Media(const Assets& assets, const std::string& fontPath) : library(assets, fontPath), audio(assets) {}
};

WindowlessHost::WindowlessHost(const Application& application, std::filesystem::path home,
                               std::filesystem::path documentsFolder)
    : application_(application), assets_(std::move(home)), documentsFolder_(std::move(documentsFolder)),
      media_(std::make_unique<Media>(assets_, application.fontPath)) {}

// Defined here because the unique_ptr can only delete Media where the type is complete.
WindowlessHost::~WindowlessHost() = default;

Host WindowlessHost::host() {
    return {.screen = application_.screen,
            .device = describeDesktop(application_),
            .assets = assets_,
            .documentsFolder = documentsFolder_,
            .console = *this,
            .graphics = media_->library,
            .audio = media_->audio,
            .services = services_.with(system_)};
}

void WindowlessHost::savePng(const Display& display, const std::filesystem::path& file, double pixelsPerUnit) {
    const Rect area = display.screen().visibleArea();
    const Size pixels{area.width * pixelsPerUnit, area.height * pixelsPerUnit};
    std::optional<Film>& film = media_->film;
    // An area of 320 by 480 at 2 pixels a unit needs a film of 640 by 960. Another size replaces
    // the film, and the images its canvas had decoded go with it.
    if (!film || film->size != pixels) {
        film.emplace(pixels, media_->library);
    }
    film->canvas.render(display);
    // SDL may queue drawing commands, so they are carried out before the surface's pixels are
    // read.
    SDL_RenderFlush(film->renderer.get());
    if (IMG_SavePNG(film->surface.get(), file.c_str()) != 0) {
        throw FatalError(fmt::format("The picture {} could not be saved: {}", file.string(), IMG_GetError()));
    }
}

} // namespace kelbrin
