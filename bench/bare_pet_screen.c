/* The least a pet screen costs: a 540 x 960 window, a full-window background and one breathing
   pet-sized texture drawn at 30 frames a second. Run by idle_cpu.sh beside the game. */
#include <SDL.h>
#include <math.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  int seconds = argc > 1 ? atoi(argv[1]) : 10;
  SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO);
  SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 540, 960, 0);
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, 0);
  SDL_Texture* bg = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 540, 960);
  SDL_Texture* pet = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 300, 300);
  static Uint32 px[540 * 960];
  for (int i = 0; i < 540 * 960; ++i) px[i] = 0xff000000u | (i * 2654435761u >> 8);
  SDL_UpdateTexture(bg, NULL, px, 540 * 4);
  SDL_UpdateTexture(pet, NULL, px, 300 * 4);
  SDL_SetTextureBlendMode(pet, SDL_BLENDMODE_BLEND);
  Uint32 start = SDL_GetTicks();
  int frames = 0;
  while (SDL_GetTicks() - start < (Uint32)seconds * 1000) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    float s = 1.0f + 0.03f * sinf(frames * 0.2f);
    SDL_Rect d = {120, 500, (int)(300 * s), (int)(300 * s)};
    SDL_RenderCopy(r, bg, NULL, NULL);
    SDL_RenderCopy(r, pet, NULL, &d);
    SDL_RenderPresent(r);
    ++frames;
    Uint32 next = start + frames * 1000 / 30, now = SDL_GetTicks();
    if (next > now) SDL_Delay(next - now);
  }
  SDL_Quit();
  return 0;
}
