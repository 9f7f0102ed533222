/*
 * Writes an SDL surface as a minimal PNG, encoded by hand with zlib. Each row is read in the
 * surface's own pixel format, turned into 8-bit RGB and led by a zero filter byte. The rows are
 * deflated in one call to compress, then written as the signature plus IHDR, IDAT and IEND chunks,
 * each framed by Chunk. ScreenshotDir names and creates the folder beside the binary's folder.
 */
#include "support/Screenshot.h"

#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "framework/Types.h"

namespace {
// Big-endian, as PNG requires: 600 becomes the bytes 00 00 02 58.
void Put32(std::vector<unsigned char>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

// The length field counts only the data, and the CRC covers the type and data but not the length,
// which is why start is taken after the length is written.
void Chunk(std::vector<unsigned char>& png, const char* type, const std::vector<unsigned char>& data) {
  Put32(png, static_cast<uint32_t>(data.size()));
  size_t start = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), data.begin(), data.end());
  Put32(png, static_cast<uint32_t>(crc32(0, png.data() + start, static_cast<uInt>(png.size() - start))));
}
}  // namespace

bool SavePng(SDL_Surface* surface, const std::string& path) {
  if (!surface) return false;
  SDL_LockSurface(surface);
  std::vector<unsigned char> raw;
  // Each row is w * 3 bytes plus one filter byte: 800 x 600 gives 600 * 2401 = 1,440,600 bytes.
  raw.reserve(static_cast<size_t>(surface->h) * (surface->w * 3 + 1));
  for (int y = 0; y < surface->h; ++y) {
    raw.push_back(0);  // filter: none
    for (int x = 0; x < surface->w; ++x) {
      const Uint8* p = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * surface->format->BytesPerPixel;
      Uint32 value = 0;
      // Assembles the pixel from BytesPerPixel bytes, the lowest address as the lowest byte,
      // before SDL_GetRGB splits it by the format's masks.
      for (int i = 0; i < surface->format->BytesPerPixel; ++i) value |= static_cast<Uint32>(p[i]) << (8 * i);
      Uint8 r, g, b;
      SDL_GetRGB(value, surface->format, &r, &g, &b);
      raw.insert(raw.end(), {r, g, b});
    }
  }
  SDL_UnlockSurface(surface);
  // compressBound gives the worst-case output size; compress overwrites size with the real length,
  // which the resize then keeps.
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<unsigned char> packed(size);
  if (compress(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size())) != Z_OK) return false;
  packed.resize(size);
  std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<unsigned char> header;
  Put32(header, static_cast<uint32_t>(surface->w));
  Put32(header, static_cast<uint32_t>(surface->h));
  // Bit depth 8, colour type 2 (RGB), then zero compression, filter and interlace methods.
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB
  Chunk(png, "IHDR", header);
  Chunk(png, "IDAT", packed);
  Chunk(png, "IEND", {});
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool ok = std::fwrite(png.data(), 1, png.size(), file) == png.size();
  // fclose is checked too, so a failure while flushing buffered bytes also returns false.
  return std::fclose(file) == 0 && ok;
}

std::string ScreenshotDir() {
  // Test binaries live in <build>/bin.
  std::string dir = ExtractFileDir(ExecutablePath()) + "../screenshots/";
  std::filesystem::create_directories(dir);
  return dir;
}
