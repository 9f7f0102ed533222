// Saves an SDL surface as a PNG file, so a test run leaves pictures a person can open.
#pragma once

#include <SDL/SDL.h>

#include <string>

bool SavePng(SDL_Surface* surface, const std::string& path);
// The folder screenshots go to: <build>/screenshots, made on first use.
std::string ScreenshotDir();
