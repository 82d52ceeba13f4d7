#include "MessageBox.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "Host/Shared/Picture.h"
#include "Host/Shared/Typesetter.h"
#include "Window.h"

namespace host {
namespace {

using engine::Size;

constexpr int WIDTH = 460, MARGIN = 26, GAP = 14, BUTTON_WIDTH = 112, BUTTON_HEIGHT = 40, BORDER = 2;
constexpr float TITLE_SIZE = 19, MESSAGE_SIZE = 15;
/// It looks this often for what has happened, and so for a request to end. SDL's own wait has a second connection to
/// the display wake it with a message to the box's window, which may reach the display after the box has closed: the
/// display's complaint would then end the process.
constexpr int LOOK_MS = 20;
// The game's icing, cocoa and mint.
constexpr SDL_Color ICING{255, 250, 240, 255}, COCOA{74, 44, 35, 255}, MINT{154, 217, 195, 255};

/// Sets an SDL hint for as long as it lives, and then puts back what was there.
class HintFor {
public:
    HintFor(const char* name, const char* value) : name(name) {
        if (const char* was = SDL_GetHint(name)) before = was;
        SDL_SetHint(name, value);
    }
    HintFor(const HintFor&) = delete;
    ~HintFor() { SDL_SetHint(name, before ? before->c_str() : nullptr); }

private:
    const char* name;
    std::optional<std::string> before;
};

struct Text {
    Texture texture;
    SDL_Rect place{};
};

Text setText(SDL_Renderer* renderer, const Typesetter& typesetter, const std::string& text,
             const engine::TextStyle& style, int x, int y) {
    const engine::Bitmap bitmap = typesetter.render(text, style);
    const Surface surface = viewOf(bitmap);
    Texture texture(surface ? SDL_CreateTextureFromSurface(renderer, surface.get()) : nullptr);
    if (texture) SDL_SetTextureColorMod(texture.get(), COCOA.r, COCOA.g, COCOA.b);
    return {std::move(texture), {x, y, bitmap.width, bitmap.height}};
}

void fill(SDL_Renderer* renderer, SDL_Rect area, SDL_Color color) {
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer, &area);
}

bool isInside(SDL_Rect area, int x, int y) {
    const SDL_Point point{x, y};
    return SDL_PointInRect(&point, &area);
}

}  // namespace

BoxEnd showMessageBox(const std::string& title, const std::string& message, engine::Language language) {
    std::optional<Display> display;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        try {
            display.emplace();
        } catch (const std::runtime_error&) {
            return BoxEnd::NotShown;
        }
    }

    const Typesetter typesetter(language);
    const float lineWidth = WIDTH - 2 * MARGIN;
    const engine::TextStyle titleStyle{.fontSize = TITLE_SIZE, .wrapWidth = lineWidth};
    const engine::TextStyle messageStyle{.fontSize = MESSAGE_SIZE, .wrapWidth = lineWidth};
    const int titleHeight = int(std::ceil(typesetter.measure(title, titleStyle).height));
    const int messageTop = MARGIN + titleHeight + GAP;
    const int messageHeight = int(std::ceil(typesetter.measure(message, messageStyle).height));
    const SDL_Rect button{(WIDTH - BUTTON_WIDTH) / 2, messageTop + messageHeight + 2 * GAP, BUTTON_WIDTH,
                          BUTTON_HEIGHT};
    const int height = button.y + BUTTON_HEIGHT + MARGIN;

    // A box needs no graphics card. Asked for one, SDL would load the system's emulation of one for the window's
    // pixels, which keeps memory to the end of the process.
    const HintFor unaccelerated(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const Owned<SDL_Window, SDL_DestroyWindow> window(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH, height, 0));
    if (!window) return BoxEnd::NotShown;
    const Renderer renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE), SDL_DestroyRenderer);
    if (!renderer) return BoxEnd::NotShown;
    const Text heading = setText(renderer.get(), typesetter, title, titleStyle, MARGIN, MARGIN);
    const Text body = setText(renderer.get(), typesetter, message, messageStyle, MARGIN, messageTop);
    const Size okSize = typesetter.measure("OK", {.fontSize = MESSAGE_SIZE});
    const Text ok =
        setText(renderer.get(), typesetter, "OK", {.fontSize = MESSAGE_SIZE},
                button.x + (button.w - int(okSize.width)) / 2, button.y + (button.h - int(okSize.height)) / 2);

    const auto draw = [&] {
        SDL_Renderer* target = renderer.get();
        fill(target, {0, 0, WIDTH, height}, ICING);
        fill(target, button, COCOA);
        fill(target, {button.x + BORDER, button.y + BORDER, button.w - 2 * BORDER, button.h - 2 * BORDER}, MINT);
        for (const Text* text : {&heading, &body, &ok}) {
            if (text->texture) SDL_RenderCopy(target, text->texture.get(), nullptr, &text->place);
        }
        SDL_RenderPresent(target);
    };
    draw();

    const Uint32 shown = SDL_GetWindowID(window.get());
    for (;;) {
        SDL_Event event;
        if (!SDL_PollEvent(&event)) {
            SDL_Delay(LOOK_MS);
            continue;
        }
        switch (event.type) {
            case SDL_QUIT: return BoxEnd::Quit;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                    return event.window.windowID == shown ? BoxEnd::Closed : BoxEnd::Quit;
                }
                if (event.window.windowID == shown) draw();
                break;
            case SDL_KEYUP:  // as a button acts when it is let go
                if (event.key.windowID != shown) break;
                if (std::ranges::count(std::array{SDLK_RETURN, SDLK_KP_ENTER, SDLK_ESCAPE, SDLK_SPACE},
                                       event.key.keysym.sym)) {
                    return BoxEnd::Closed;
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.windowID == shown && event.button.button == SDL_BUTTON_LEFT &&
                    isInside(button, event.button.x, event.button.y)) {
                    return BoxEnd::Closed;
                }
                break;
        }
    }
}

}  // namespace host
