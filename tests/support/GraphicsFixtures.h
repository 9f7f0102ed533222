// Small surfaces and image files that the graphics tests build themselves.
#pragma once

#include <SDL/SDL.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace fixtures {

// A software surface of the given depth: 8-bit paletted, 16-bit 565, 24-bit and
// 32-bit RGB with the usual masks, filled with zeros.
inline SDL_Surface* MakeSurface(int w, int h, int bits) {
  switch (bits) {
    case 8: return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 8, 0, 0, 0, 0);
    case 16: return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xF800, 0x07E0, 0x001F, 0);
    case 24: return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0xFF0000, 0x00FF00, 0x0000FF, 0);
    default: return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xFF0000, 0x00FF00, 0x0000FF, 0);
  }
}

inline uint32_t Crc32(const std::string& bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char c : bytes) {
    crc ^= c;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

inline void PutBigEndian(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(v >> shift));
}

inline std::string PngChunk(const std::string& type, const std::string& data) {
  std::string out;
  PutBigEndian(out, static_cast<uint32_t>(data.size()));
  std::string body = type + data;
  out += body;
  PutBigEndian(out, Crc32(body));
  return out;
}

// zlib stream of stored (uncompressed) deflate blocks.
inline std::string ZlibStored(const std::string& raw) {
  std::string out("\x78\x01", 2);
  size_t pos = 0;
  do {
    const size_t n = std::min<size_t>(65535, raw.size() - pos);
    const bool last = pos + n == raw.size();
    out.push_back(last ? 1 : 0);
    out.push_back(static_cast<char>(n & 0xFF));
    out.push_back(static_cast<char>(n >> 8));
    out.push_back(static_cast<char>(~n & 0xFF));
    out.push_back(static_cast<char>((~n >> 8) & 0xFF));
    out += raw.substr(pos, n);
    pos += n;
  } while (pos < raw.size());
  uint32_t a = 1, b = 0;
  for (unsigned char c : raw) a = (a + c) % 65521, b = (b + a) % 65521;
  PutBigEndian(out, (b << 16) | a);
  return out;
}

// A real PNG file (8-bit RGBA) of the pixels, given as 0xRRGGBBAA row by row.
inline std::string EncodePng(int w, int h, const std::vector<uint32_t>& rgba) {
  std::string header;
  PutBigEndian(header, static_cast<uint32_t>(w));
  PutBigEndian(header, static_cast<uint32_t>(h));
  header += std::string("\x08\x06\x00\x00\x00", 5);
  std::string raw;
  for (int y = 0; y < h; ++y) {
    raw.push_back(0);  // filter: none
    for (int x = 0; x < w; ++x) {
      const uint32_t p = rgba[static_cast<size_t>(y) * w + x];
      for (int shift = 24; shift >= 0; shift -= 8) raw.push_back(static_cast<char>(p >> shift));
    }
  }
  return std::string("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) +
         PngChunk("IDAT", ZlibStored(raw)) + PngChunk("IEND", "");
}

}  // namespace fixtures
