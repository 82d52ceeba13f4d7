// Graphics without a window. No picture is decoded and nothing is drawn until somebody asks to see a frame.
#pragma once

#include <filesystem>

#include "Host/Shared/Typesetter.h"

struct SDL_Renderer;

namespace host {

class OffScreen : public engine::Graphics {
public:
    /// What the game asked for.
    struct Window {
        std::string title;
        engine::Size size;
        engine::SurfaceBits bits;
    };

    explicit OffScreen(engine::Language language) : typesetter(language) {}

    const std::optional<Window>& window() const { return opened; }
    /// At the design size, which must not change after the first time.
    engine::Bitmap draw(const engine::Frame& frame);

    bool hasWindow() const override { return opened.has_value(); }
    void openWindow(const std::string& title, engine::Size size, engine::SurfaceBits bits) override;
    void setDesignSize(engine::Size size) override { designSize = size; }
    std::shared_ptr<engine::Image> decode(std::string bytes) const override;
    std::shared_ptr<engine::Image> upload(const engine::Bitmap& bitmap) override;
    engine::Size measureText(const std::string& text, const engine::TextStyle& style) override;
    engine::Bitmap renderText(const std::string& text, const engine::TextStyle& style) override;

private:
    Typesetter typesetter;
    std::optional<Window> opened;
    engine::Size designSize;
    std::shared_ptr<SDL_Renderer> renderer;
};

bool savePng(const engine::Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace host
