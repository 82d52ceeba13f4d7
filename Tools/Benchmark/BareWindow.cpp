// The least that an SDL program can do: one picture in a window, 60 times a second. The game is measured against it.

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <thread>

int main() {
    constexpr int WIDTH = 640, HEIGHT = 1136;
    constexpr std::chrono::nanoseconds FRAME(1'000'000'000 / 60);

    if (SDL_Init(SDL_INIT_VIDEO) < 0) return EXIT_FAILURE;
    SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("Bare", 0, 0, WIDTH, HEIGHT, 0), -1, 0);
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_RGB888);
    SDL_FillRect(pixels, nullptr, 0xF48FB1);
    SDL_Texture* picture = SDL_CreateTextureFromSurface(renderer, pixels);
    SDL_FreeSurface(pixels);
    if (!picture) return EXIT_FAILURE;

    for (bool first = true; !SDL_QuitRequested(); first = false) {
        const auto start = std::chrono::steady_clock::now();
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        if (first) std::fputs("first frame shown\n", stderr);
        std::this_thread::sleep_until(start + FRAME);
    }
    SDL_Quit();
}
