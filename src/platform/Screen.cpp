/*
 * Draws the game into a window through an SDL renderer, in an area of fixed shape centred in it,
 * and hands out the pictures and canvases used for that. A loaded picture gets its size from the
 * file's header while its pixels are decoded elsewhere; they reach the renderer when a batch first
 * needs them, or ahead of that in the time left after a screen is drawn. Handles given to the game
 * only retire a picture when they go, and the next drawing to the screen destroys it. Drawing to
 * the null canvas must come before `present`, which shows the frame and then runs the work put off
 * until then.
 */
#include "platform/Screen.h"

#include "engine/DrawList.h"
#include "engine/Log.h"
#include "platform/Codecs.h"
#include "platform/Picture.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <utility>

namespace platform {

using namespace engine;

namespace {

SDL_BlendFactor toSdl(BlendFactor factor) {
    switch (factor) {
    case BlendFactor::zero: return SDL_BLENDFACTOR_ZERO;
    case BlendFactor::one: return SDL_BLENDFACTOR_ONE;
    case BlendFactor::sourceAlpha: return SDL_BLENDFACTOR_SRC_ALPHA;
    case BlendFactor::oneMinusSourceAlpha: break;
    }
    return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
}

// Colour and alpha share the same factors, so a source of alpha 0.5 blended over an opaque canvas
// by its alpha leaves 0.5 * 0.5 + 1 * 0.5 = 0.75 there.
SDL_BlendMode toSdl(BlendFunc blend) {
    const SDL_BlendFactor source = toSdl(blend.source);
    const SDL_BlendFactor destination = toSdl(blend.destination);
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                      SDL_BLENDOPERATION_ADD);
}

// The casts cut fractions off; what `fit` returns is whole already and loses nothing.
SDL_Rect toSdl(const Rect& rect) {
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
            static_cast<int>(rect.height)};
}

/// The largest rectangle of that shape in the middle of the room, on whole pixels.
Rect fit(Size shape, int roomWidth, int roomHeight) {
    const Size room{static_cast<float>(roomWidth), static_cast<float>(roomHeight)};
    // The tighter side decides: 480 x 320 in a room of 1920 x 1000 gives min(4, 3.125), so 1500 x
    // 1000 at (210, 0).
    const float scale = std::min(room.width / shape.width, room.height / shape.height);
    // At least one pixel a side, even in a room of no size, so that the area never becomes empty.
    const float width = std::max(1.0f, std::round(shape.width * scale));
    const float height = std::max(1.0f, std::round(shape.height * scale));
    return {std::floor((room.width - width) / 2), std::floor((room.height - height) / 2), width, height};
}

SDL_Window* openWindow(const DeviceOptions& options) {
    constexpr int titleBar = 48;
    SDL_Rect size = toSdl(Rect{0, 0, options.size.width, options.size.height});
    // Asking for OpenGL here saves the renderer from opening the window a second time.
    Uint32 flags = SDL_WINDOW_OPENGL;
    // A window that is not the game's own keeps exactly the size asked for.
    if (options.ownsWindow()) {
        // The usable bounds leave out the desktop's panels but not this window's own title bar,
        // hence the height taken off. If they cannot be had, the size asked for stands.
        if (SDL_Rect room; SDL_GetDisplayUsableBounds(0, &room) == 0) {
            size = toSdl(fit(options.size, room.w, room.h - titleBar));
        }
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        flags |= options.surface == Surface::fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    }
    // Null on failure, which the constructor notices by having no renderer.
    return SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h, flags);
}

/// A stream that keeps all that is written to it, so that the file is written in one place where its errors are seen.
SDL_RWops* growingBuffer(std::vector<unsigned char>& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) {
        return nullptr;
    }
    *stream = SDL_RWops{};
    stream->type = SDL_RWOPS_UNKNOWN;
    // Only a pointer is kept, so the vector must outlive the stream.
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* /*self*/) -> Sint64 { return -1; };
    stream->read = [](SDL_RWops* /*self*/, void* /*data*/, std::size_t /*size*/, std::size_t /*count*/) -> std::size_t {
        return 0;
    };
    // Closing frees nothing: the stream's owner does that with `SDL_FreeRW`, which does not call
    // this.
    stream->close = [](SDL_RWops* /*self*/) { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) -> std::size_t {
        auto& kept = *static_cast<std::vector<unsigned char>*>(self->hidden.unknown.data1);
        const auto* first = static_cast<const unsigned char*>(data);
        kept.insert(kept.end(), first, first + size * count);
        return count;
    };
    stream->seek = [](SDL_RWops* self, Sint64 /*offset*/, int whence) -> Sint64 {
        // The encoder only asks where it is.
        return whence == RW_SEEK_CUR
                   ? static_cast<Sint64>(static_cast<std::vector<unsigned char>*>(self->hidden.unknown.data1)->size())
                   : -1;
    };
    return stream;
}

/// A failed write takes the part that was written with it; a device or a pipe is left where it is.
std::optional<std::string> writeWhole(const std::filesystem::path& file, const std::vector<unsigned char>& bytes) {
    // An existing file is emptied at once, before the first byte is written.
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        return std::strerror(errno);
    }
    int error = 0;
    // A write may take only a part: if 4 of 10 bytes went, the next turn offers the 6 from offset
    // 4. An interrupted one is tried again with the same bytes.
    for (std::size_t done = 0; done < bytes.size() && error == 0;) {
        const ssize_t wrote = write(descriptor, bytes.data() + done, bytes.size() - done);
        if (wrote > 0) {
            done += static_cast<std::size_t>(wrote);
        } else if (wrote < 0 && errno != EINTR) {
            error = errno;
        }
    }
    struct stat status {};
    // Asked of the descriptor while it is still open; if the answer cannot be had, the file is not
    // removed.
    const bool ordinary = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    // Closing can bring up a write error that was held back. The first error wins, and an
    // interrupted close counts as done.
    if (close(descriptor) != 0 && error == 0 && errno != EINTR) {
        error = errno;
    }
    if (error == 0) {
        return std::nullopt;
    }
    if (ordinary) {
        unlink(file.c_str());
    }
    // From the saved number, as `unlink` may have changed `errno`.
    return std::strerror(error);
}

} // namespace

// Throws `StartError` if the window, the renderer, its blending or the white texture cannot be
// had. Members go in reverse order of declaration, so textures are destroyed before the renderer,
// and that before the window.
Screen::Screen(std::filesystem::path assets, const DeviceOptions& options, std::unique_ptr<PictureDecoder> decoder)
    : assets_(std::move(assets)), shape_(options.size), decoder_(std::move(decoder)), window_(openWindow(options)) {
    if (window_) {
        // With vertical sync, `present` waits for the display; only the game's own window is paced
        // so.
        const Uint32 pacing = options.ownsWindow() ? SDL_RENDERER_PRESENTVSYNC : 0;
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_TARGETTEXTURE | pacing));
    }
    if (!renderer_) {
        throw StartError(fmt::format("The window cannot be drawn in ({}).", SDL_GetError()));
    }
    // A trial as much as a setting: SDL refuses a blend mode that the renderer cannot do, so the
    // trouble shows here and not in the middle of a scene.
    if (SDL_SetRenderDrawBlendMode(renderer_.get(), toSdl(BlendFunc{})) != 0) {
        throw StartError("This renderer has no custom blending; the game needs OpenGL, which Mesa provides.");
    }
    if (SDL_RendererInfo limits{}; SDL_GetRendererInfo(renderer_.get(), &limits) == 0) {
        for (const int side : {limits.max_texture_width, limits.max_texture_height}) {
            // A limit of 0 tells nothing and is passed over; the others can only lower the side,
            // so 8192 by 4096 leaves 4096 at most.
            largestSide_ = side > 0 ? std::min(largestSide_, side) : largestSide_;
        }
    }
    // Of a size that is no power of two, as most pictures' are, so that it draws as they do.
    constexpr int side = 3;
    white_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, side, side));
    std::array<Uint32, side * side> pixels{};
    pixels.fill(0xffffffff);
    if (!white_ || SDL_UpdateTexture(white_.get(), nullptr, pixels.data(), side * sizeof(Uint32)) != 0) {
        throw StartError(fmt::format("The window cannot be drawn in ({}).", SDL_GetError()));
    }
}

void Screen::nameWindow(const std::string& title, const std::string& icon) {
    SDL_SetWindowTitle(window_.get(), title.c_str());
    // The icon's name is copied into the work, which runs after this call has returned.
    whenShown([this, icon] { showIcon(icon); });
}

void Screen::whenShown(std::function<void()> work) { whenShown_.push_back(std::move(work)); }

void Screen::showIcon(const std::string& icon) {
    // SDL copies the icon, so the surface can be freed at the end of this block.
    if (const Owned<SDL_Surface> picture = readPicture(assets_ / icon, largestSide_)) {
        SDL_SetWindowIcon(window_.get(), picture.get());
    } else {
        log(Priority::warning, "assets", icon + " is missing or corrupt");
    }
}

std::shared_ptr<Texture> Screen::loadPicture(const std::string& file) {
    std::filesystem::path path = assets_ / file;
    // Taken before the size is looked at, so that a picture refused below does not leave its
    // prefetched result waiting.
    std::optional<std::future<DecodedPicture>> hinted = decoder_->take(path);
    // Laid out at once from its header, and drawn once it is decoded. One too large for this renderer to draw is
    // refused here, whatever the decoder made of it.
    const std::optional<Size> size = sizeOfPicture(path);
    if (!size || std::max(size->width, size->height) > static_cast<float>(largestSide_)) {
        return nullptr;
    }
    std::future<DecodedPicture> pixels = hinted ? std::move(*hinted) : decoder_->decode(path);
    return keep(Picture::decoding(file, *size, std::move(pixels), damaged_));
}

// The list is emptied as it is handed over, so each entry is reported once.
std::vector<std::string> Screen::takeDamagedPictures() { return std::exchange(*damaged_, {}); }

void Screen::prefetch(const std::vector<std::string>& files) { decoder_->ask(pathsIn(assets_, files)); }

void Screen::dropPrefetched(const std::vector<std::string>& files) { decoder_->forget(pathsIn(assets_, files)); }

void Screen::dropPrefetched() { decoder_->forget(); }

// The handle's deleter uses this object, so every handle must be gone before the screen is.
std::shared_ptr<Texture> Screen::keep(std::unique_ptr<Picture> picture) {
    if (!picture) {
        return nullptr;
    }
    toUpload_.push_back(picture.get());
    return {picture.release(), [this](Picture* done) {
                // Off the upload list before it is retired, or `uploadAhead` would meet a pointer
                // to a destroyed picture.
                std::erase(toUpload_, done);
                retired_.emplace_back(done);
                if (retired_.size() > mostRetired) {
                    retired_.clear(); // nothing has been drawn for long, as in a test
                }
            }};
}

std::shared_ptr<Texture> Screen::makeCanvas(Size size) {
    auto canvas = std::make_unique<Picture>(*renderer_, size);
    // A new render target holds undefined pixels until it is cleared.
    clear(canvas.get(), {});
    return keep(std::move(canvas));
}

Rect Screen::surface() const {
    int width = 0;
    int height = 0;
    // In pixels, which outnumber the window's points on a high-density display. Asked afresh each
    // time, so a resized window needs no other notice.
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    return fit(shape_, width, height);
}

Vec2 Screen::toSurface(Vec2 inWindow) const {
    int points = 0;
    int pixels = 0;
    SDL_GetWindowSize(window_.get(), &points, nullptr);
    SDL_GL_GetDrawableSize(window_.get(), &pixels, nullptr);
    const Rect area = surface();
    // With 800 points over 1600 pixels and the area starting at x = 100, a point at 300 becomes
    // 300 * 2 - 100 = 500. Points in the bars around the area come out negative or beyond its
    // size.
    return inWindow * (static_cast<float>(pixels) / static_cast<float>(points)) - Vec2{area.x, area.y};
}

Size Screen::aimAt(Texture* canvas) {
    // A null texture aims at the window.
    SDL_SetRenderTarget(renderer_.get(), textureOf(canvas));
    if (canvas) {
        return canvas->size;
    }
    const Rect area = surface();
    const SDL_Rect viewport = toSdl(area);
    // Set at every turn to the window, whose size may have changed; drawing then counts from the
    // area's corner.
    SDL_RenderSetViewport(renderer_.get(), &viewport);
    return {area.width, area.height};
}

void Screen::clear(Texture* canvas, Color color) {
    aimAt(canvas);
    SDL_SetRenderDrawColor(renderer_.get(), color.red, color.green, color.blue, color.alpha);
    // SDL clears the whole target whatever the viewport, so the bars around the area are cleared
    // too.
    SDL_RenderClear(renderer_.get());
}

void Screen::draw(Texture* canvas, const DrawList& list) {
    const Size pixels = aimAt(canvas);
    // A list laid out on 480 x 320 and drawn on 960 x 640 pixels is stretched by 2. Its y runs
    // upwards and SDL's downwards, so (10, 20) lands on (20, 640 - 40), which is (20, 600).
    const Scale stretch{pixels.width / list.canvas().width, pixels.height / list.canvas().height};
    for (const DrawList::Batch& batch : list.batches()) {
        SDL_Texture* texture = batch.texture ? textureOf(batch.texture.get()) : white_.get();
        if (!texture) {
            continue; // out of video memory: better a gap than a block of colour
        }
        // Emptied, not remade, so that its memory serves the next batch.
        vertices_.clear();
        for (const auto& [position, color, texel] : batch.triangles) {
            // SDL takes no texel outside the picture, and every texel of the white one is alike.
            const SDL_FPoint from = batch.texture ? SDL_FPoint{texel.x, texel.y} : SDL_FPoint{0.5f, 0.5f};
            vertices_.push_back({{position.x * stretch.x, pixels.height - position.y * stretch.y},
                                 {color.red, color.green, color.blue, color.alpha},
                                 from});
        }
        // The mode stays with the texture, which another batch may have used with a different one.
        SDL_SetTextureBlendMode(texture, toSdl(batch.blend));
        // Without indices, every three vertices in a row make a triangle.
        SDL_RenderGeometry(renderer_.get(), texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
    }
    if (!canvas) {
        retired_.clear();
        // The first frame waits for nothing that it does not show.
        if (std::exchange(hasDrawnScreen_, true)) {
            uploadAhead();
        }
    }
}

void Screen::uploadAhead() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + uploadingPerFrame;
    bool hasUploaded = false;
    // Returning true takes a picture off the list. One that is passed over stays, and smaller ones
    // behind it may still fit.
    std::erase_if(toUpload_, [&](Picture* picture) {
        // Drawing may have uploaded it already.
        if (!picture->hasPixelsToUpload()) {
            return true;
        }
        const Clock::time_point start = Clock::now();
        // Never under 1, as the time taken is divided by it below.
        const double pixels = std::max(picture->size.width * picture->size.height, 1.0f);
        // One that would run past the frame's share waits for a frame with room, or for one of its own.
        const Clock::time_point done = start + std::chrono::duration_cast<Clock::duration>(uploadPerPixel_ * pixels);
        // At 4 ns a pixel, 512 x 512 takes about 1.05 ms, so two fit into 3 ms and a third waits.
        // 1024 x 1024 takes about 4.2 ms and goes only as a frame's first.
        if (!picture->isDecoded() || (hasUploaded ? done > end : start > end)) {
            return false;
        }
        picture->drawable(*renderer_);
        // The new measure already counts for the next picture in this same pass.
        uploadPerPixel_ = (Clock::now() - start) / pixels;
        hasUploaded = true;
        return true;
    });
}

SDL_Texture* Screen::textureOf(Texture* texture) {
    // The cast holds only for textures that are `Picture`s, as all those from `keep` are.
    return texture ? static_cast<Picture*>(texture)->drawable(*renderer_) : nullptr;
}

void Screen::present() {
    // A canvas may have been the last target, and only the window can be presented.
    aimAt(nullptr);
    SDL_RenderPresent(renderer_.get());
    // The list is emptied before any work runs, so work that adds more does not disturb this loop,
    // and the addition waits for the next frame.
    for (const std::function<void()>& work : std::exchange(whenShown_, {})) {
        work();
    }
}

Color Screen::readPixel(Vec2 pixel) {
    aimAt(nullptr);
    const Rect area = surface();
    // The position counts from the top left of the fitted area, not of the window.
    const SDL_Rect one = toSdl(Rect{area.x + pixel.x, area.y + pixel.y, 1, 1});
    Color color;
    // The pixel is written straight into `color`, which must therefore be laid out as four bytes:
    // red, green, blue, alpha.
    SDL_RenderReadPixels(renderer_.get(), &one, SDL_PIXELFORMAT_RGBA32, &color, sizeof color);
    return color;
}

// Saves the fitted area without the bars. The picture is encoded in memory first, so a failure
// before writing leaves an existing file untouched.
std::optional<std::string> Screen::savePicture(const std::filesystem::path& file) {
    aimAt(nullptr);
    const SDL_Rect area = toSdl(surface());
    const Owned<SDL_Surface> picture(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 24, SDL_PIXELFORMAT_RGB24));
    std::vector<unsigned char> png;
    // Declared after the buffer it points to, so it is freed first.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)> sink(growingBuffer(png), SDL_FreeRW);
    if (!picture || !sink ||
        SDL_RenderReadPixels(renderer_.get(), &area, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) != 0 ||
        !imageCodecs() || imageCodecs()->savePng(picture.get(), sink.get(), 0) != 0) {
        return SDL_GetError();
    }
    return writeWhole(file, png);
}

} // namespace platform
