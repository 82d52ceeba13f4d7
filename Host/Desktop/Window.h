// The game's window. Frames are drawn at the design size, where only what changed is redone, and then scaled to fit.
#pragma once

#include <atomic>
#include <future>
#include <mutex>

#include "Host/Shared/Redrawer.h"
#include "Host/Shared/Typesetter.h"
#include "Viewport.h"

namespace host {

/// SDL's video, from the first window to the last. Throws one line if there is no display.
struct Display {
    Display();
    Display(const Display&) = delete;
    ~Display() { SDL_Quit(); }
};

class Window : public engine::Graphics {
public:
    /// Connects to the display, or throws one line.
    explicit Window(engine::Language language);

    /// Does nothing, and returns false, if the window shows just that already.
    bool show(engine::Frame frame);
    /// For when the system has lost or resized what was shown.
    void forget() {
        if (redrawer) redrawer->forget();
    }
    /// In the units of mouse events, which on a high-DPI screen are not pixels.
    Viewport viewport() const;
    SDL_Window* handle() const { return window.get(); }

    bool hasWindow() const override { return bool(window); }
    /// Throws one line if it cannot.
    void openWindow(const std::string& title, engine::Size size, engine::SurfaceBits bits) override;
    void setDesignSize(engine::Size size) override;
    std::shared_ptr<engine::Image> decode(std::string bytes) const override;
    std::shared_ptr<engine::Image> upload(const engine::Bitmap& bitmap) override;
    engine::Size measureText(const std::string& text, const engine::TextStyle& style) override;
    engine::Bitmap renderText(const std::string& text, const engine::TextStyle& style) override;
    /// Sets a line in each size on another thread, between the main thread's texts.
    void prepareText(const std::vector<float>& fontSizes) override;

private:
    void present();
    template <class Setting>
    auto withTypesetter(const Setting& setting) {
        ++textWanted;
        const std::scoped_lock turn(typesetting);
        --textWanted;
        return setting();
    }

    /// The fonts are found on another thread while the window opens, and one thread sets text at a time.
    Typesetter typesetter;
    std::mutex typesetting;
    std::atomic<int> textWanted = 0;  ///< by the main thread, which the warm-up gives way to
    std::future<void> warming;
    Display display;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Renderer renderer;
    std::optional<Redrawer> redrawer;  ///< on the design
    Texture design;
    engine::Size designSize;
};

}  // namespace host
