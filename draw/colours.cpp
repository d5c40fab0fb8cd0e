// How the game's colours, 0xAABBGGRR, reach SDL: as the renderer's draw
// colour and as a texture's modulation.
#include "draw/draw.h"
#include "draw/local.h"

SDL_Color sdl_colour(uint32_t colour)
{
    return SDL_Color{Uint8(colour & 0xFF), Uint8((colour >> 8) & 0xFF), Uint8((colour >> 16) & 0xFF),
                     Uint8(colour >> 24)};
}

void tint_texture(SDL_Texture* texture, uint32_t colour)
{
    const SDL_Color c = sdl_colour(colour);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
}
