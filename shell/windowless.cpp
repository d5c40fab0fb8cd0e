// The screen the windowless modes draw on: the software renderer on a
// surface of the logical screen's size, and its frames written as pictures.
#include "shell/local.h"
#include "draw/draw.h"

WindowlessScreen open_windowless_screen()
{
    SDL_Init(0);
    WindowlessScreen screen;
    screen.surface = SDL_CreateRGBSurfaceWithFormat(0, SCREEN_WIDTH, SCREEN_HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
    screen.renderer = screen.surface ? SDL_CreateSoftwareRenderer(screen.surface) : nullptr;
    if (screen.renderer)
        load_textures(screen.renderer);
    return screen;
}

int32_t save_windowless_frame(const WindowlessScreen& screen, void (*draw)(), const char* path)
{
    SDL_SetRenderDrawColor(screen.renderer, 0, 0, 0, 255);
    SDL_RenderClear(screen.renderer);
    draw();
    SDL_RenderPresent(screen.renderer);
    return write_picture(screen.surface, path);
}
