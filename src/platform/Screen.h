#pragma once

#include "platform/Devices.h"
#include "platform/PictureDecoder.h"
#include "platform/Sdl.h"

#include <chrono>
#include <functional>

namespace platform {

class Screen final : public Display {
public:
    /// Takes over `decoder`, which may already be at work on the first pictures.
    Screen(std::filesystem::path assets, const DeviceOptions& options, std::unique_ptr<PictureDecoder> decoder);

    std::shared_ptr<engine::Texture> loadPicture(const std::string& file) override;
    void prefetch(const std::vector<std::string>& files) override;
    void dropPrefetched(const std::vector<std::string>& files) override;
    void dropPrefetched() override;
    std::vector<std::string> takeDamagedPictures() override;
    std::shared_ptr<engine::Texture> makeCanvas(engine::Size size) override;
    void clear(engine::Texture* canvas, engine::Color color) override;
    void draw(engine::Texture* canvas, const engine::DrawList& list) override;

    [[nodiscard]] engine::Rect surface() const override;
    [[nodiscard]] engine::Vec2 toSurface(engine::Vec2 inWindow) const override;
    void present() override;
    void nameWindow(const std::string& title, const std::string& icon) override;
    /// Runs `work` once the next frame is on the screen: for what the first frame would only wait for.
    void whenShown(std::function<void()> work);
    [[nodiscard]] engine::Color readPixel(engine::Vec2 pixel) override;
    [[nodiscard]] std::optional<std::string> savePicture(const std::filesystem::path& file) override;

private:
    /// Points the renderer at the canvas, or at the surface if that is null, and returns its size in pixels.
    engine::Size aimAt(engine::Texture* canvas);
    SDL_Texture* textureOf(engine::Texture* texture);
    /// Pictures that are let go are destroyed when the screen is next drawn, as that is the renderer's work.
    std::shared_ptr<engine::Texture> keep(std::unique_ptr<Picture> picture);
    void showIcon(const std::string& icon);
    /// Uploads decoded pictures for a short while each frame, so that a new scene finds its textures in place.
    void uploadAhead();

    std::filesystem::path assets_;
    engine::Size shape_;
    std::unique_ptr<PictureDecoder> decoder_;
    /// The renderer's, or less.
    int largestSide_ = largestPictureSide;
    std::shared_ptr<Picture::Damaged> damaged_ = std::make_shared<Picture::Damaged>();
    Owned<SDL_Window> window_;
    Owned<SDL_Renderer> renderer_;
    /// What shapes without a picture are drawn with, tinted: a software renderer builds a pipeline for each kind of
    /// drawing that it meets, and the first fade would wait for one more.
    Owned<SDL_Texture> white_;
    std::vector<SDL_Vertex> vertices_;
    static constexpr std::size_t mostRetired = 64;
    std::vector<std::unique_ptr<Picture>> retired_;
    static constexpr std::chrono::milliseconds uploadingPerFrame{3};
    /// What the last upload took for each of its pixels; a guess for the software renderer until then.
    std::chrono::duration<double, std::nano> uploadPerPixel_{4};
    std::vector<Picture*> toUpload_;
    bool hasDrawnScreen_ = false;
    std::vector<std::function<void()>> whenShown_;
};

} // namespace platform
