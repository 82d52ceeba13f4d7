#include "Window.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <thread>

namespace host {
namespace {

using namespace engine;

/// The window can be shrunk to this share of its design size.
constexpr float SMALLEST_SCALE = 0.25f;

/// Reaches every font that text is set in. Layouts carry Japanese in every language until the game puts its own text
/// in. The fonts for Chinese characters are chosen by the language, apart from the kana's, and choosing them is the
/// costliest step of a first text.
constexpr auto EVERY_FONT = "aあ字가";

/// Pictures this large unpack on threads of their own while the frame goes on, side by side. For smaller ones, starting
/// a thread costs about as much as it saves.
constexpr float LARGE_PICTURE_PIXELS = 256 * 256;

/// Without a graphics card OpenGL is emulated, at several times the cost of SDL's own software renderer, which needs
/// X11. SDL_RENDER_DRIVER overrides the choice.
bool drawsFasterInSoftware() {
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) || SDL_GetCurrentVideoDriver() != std::string_view("x11")) return false;
    return std::ranges::none_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                                [](const char* card) { return access(card, F_OK) == 0; });
}

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

}  // namespace

Display::Display() {
    // Left to choose, SDL would settle for a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (SDL_Init(SDL_INIT_VIDEO) < 0) fail("no display to open a window on");
    SDL_StopTextInput();
}

Window::Window(Language language) : typesetter(language) {
    // English text needs only the first font at launch. The others come with the sizes that the game prepares.
    warming = std::async(std::launch::async, [this, sample = language == Language::English ? "a" : EVERY_FONT] {
        const std::scoped_lock turn(typesetting);
        typesetter.measure(sample, {.typed = true});
    });
}

void Window::prepareText(const std::vector<float>& fontSizes) {
    // The thread before it is waited for on the new one, not here.
    warming = std::async(std::launch::async, [this, fontSizes, before = std::move(warming)] {
        for (const float size : fontSizes) {
            // The main thread's text goes first, as a frame may be waiting for it.
            while (textWanted > 0) std::this_thread::yield();
            const std::scoped_lock turn(typesetting);
            typesetter.measure(EVERY_FONT, {.fontSize = size, .typed = true});
        }
    });
}

void Window::openWindow(const std::string& title, Size size, SurfaceBits bits) {
    for (const auto& [attribute, value] : {std::pair(SDL_GL_RED_SIZE, bits.red),
                                           {SDL_GL_GREEN_SIZE, bits.green},
                                           {SDL_GL_BLUE_SIZE, bits.blue},
                                           {SDL_GL_ALPHA_SIZE, bits.alpha},
                                           {SDL_GL_DEPTH_SIZE, bits.depth},
                                           {SDL_GL_STENCIL_SIZE, bits.stencil}}) {
        SDL_GL_SetAttribute(attribute, value);
    }
    SDL_Rect room;
    const bool knowsRoom = SDL_GetDisplayUsableBounds(0, &room) == 0;
    const Size fitted = knowsRoom ? fitToDesktop(size, {float(room.w), float(room.h)}) : size;

    // Hidden at first, because the renderer may replace it with one that suits it better.
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(fitted.width),
                                  int(fitted.height),
                                  SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) fail("cannot open a window");
    const bool software = drawsFasterInSoftware();
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* made = SDL_CreateRenderer(
        window.get(), -1, SDL_RENDERER_TARGETTEXTURE | (software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_PRESENTVSYNC));
    if (!made) fail("cannot draw in the window");
    renderer.reset(made, SDL_DestroyRenderer);
    SDL_SetWindowMinimumSize(window.get(), int(size.width * SMALLEST_SCALE), int(size.height * SMALLEST_SCALE));
    SDL_ShowWindow(window.get());
}

void Window::setDesignSize(Size size) {
    designSize = size;
    redrawer.emplace(renderer, size);
    design.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, int(size.width),
                                   int(size.height)));
    if (!design) fail("cannot draw in the window");
}

bool Window::show(Frame frame) {
    SDL_SetRenderTarget(renderer.get(), design.get());
    const bool changed = redrawer->show(std::move(frame));
    SDL_SetRenderTarget(renderer.get(), nullptr);
    if (changed) present();
    return changed;
}

void Window::present() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    const Rect area = Viewport(designSize, {float(width), float(height)}).area();
    const SDL_Rect pixels{int(std::lround(area.x)), int(std::lround(area.y)), int(std::lround(area.width)),
                          int(std::lround(area.height))};
    setFiltered(design.get(), Size{float(pixels.w), float(pixels.h)} != designSize);
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer.get());
    SDL_RenderCopy(renderer.get(), design.get(), nullptr, &pixels);
    SDL_RenderPresent(renderer.get());
}

Viewport Window::viewport() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return {designSize, {float(width), float(height)}};
}

std::shared_ptr<Image> Window::decode(std::string bytes) const {
    const auto picture = Picture::open(std::move(bytes));
    if (!picture) return nullptr;
    const auto [width, height] = picture->size();
    if (width * height >= LARGE_PICTURE_PIXELS && picture->decodeInBackground()) return picture;
    return picture->decode() ? picture : nullptr;
}

std::shared_ptr<Image> Window::upload(const Bitmap& bitmap) { return Picture::copyOf(bitmap); }

Size Window::measureText(const std::string& text, const TextStyle& style) {
    return withTypesetter([&] { return typesetter.measure(text, style); });
}

Bitmap Window::renderText(const std::string& text, const TextStyle& style) {
    return withTypesetter([&] { return typesetter.render(text, style); });
}

}  // namespace host
