// The floor for idle CPU: a bare SDL 1.2 program doing the least a game screen
// needs — one full-screen picture blitted and flipped 60 times a second under
// SDL_gfx's frame manager, events polled. bench/idle_cpu.sh runs it beside the
// game. Usage: bare_sdl PICTURE [SECONDS]
#include <SDL/SDL.h>
#include <SDL/SDL_framerate.h>
#include <SDL/SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: bare_sdl PICTURE [SECONDS]\n");
    return 2;
  }
  const Uint32 seconds = argc > 2 ? Uint32(std::atoi(argv[2])) : 10;
  if (SDL_Init(SDL_INIT_VIDEO) < 0) return 1;
  SDL_Surface* screen = SDL_SetVideoMode(800, 600, 32, SDL_SWSURFACE);
  SDL_Surface* loaded = IMG_Load(argv[1]);
  if (!screen || !loaded) return 1;
  SDL_Surface* picture = SDL_DisplayFormat(loaded);
  SDL_FreeSurface(loaded);
  SDL_WM_SetCaption("bare_sdl", "bare_sdl");
  FPSmanager pace;
  SDL_initFramerate(&pace);
  SDL_setFramerate(&pace, 60);
  const Uint32 end = SDL_GetTicks() + seconds * 1000;
  bool run = true;
  while (run && SDL_GetTicks() < end) {
    SDL_BlitSurface(picture, nullptr, screen, nullptr);
    SDL_framerateDelay(&pace);
    SDL_Flip(screen);
    SDL_Event event;
    while (SDL_PollEvent(&event))
      if (event.type == SDL_QUIT) run = false;
  }
  SDL_FreeSurface(picture);
  SDL_Quit();
  return 0;
}
