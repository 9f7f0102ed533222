// A cairo drawing surface with text in the house font and writers for PNG, JPEG and XPM.
#include "kit/Canvas.h"

#include <jpeglib.h>

#include <cstdio>
#include <map>
#include <stdexcept>
#include <vector>

// An ARGB32 surface of the given size and a context drawing on it; the destructor releases both.
Canvas::Canvas(int width, int height) : Width(width), Height(height) {
  Surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  Cr = cairo_create(Surface);
}

Canvas::~Canvas() {
  cairo_destroy(Cr);
  cairo_surface_destroy(Surface);
}

void Canvas::Fill(Rgb c, double alpha) {
  cairo_save(Cr);
  // The SOURCE operator replaces every pixel, alpha included, instead of blending over it; the
  // restore puts the operator and source back.
  cairo_set_operator(Cr, CAIRO_OPERATOR_SOURCE);
  SetSource(Cr, c, alpha);
  cairo_paint(Cr);
  cairo_restore(Cr);
}

void Canvas::RoundedRect(double x, double y, double w, double h, double r) { RoundedRectPath(Cr, x, y, w, h, r); }

namespace {
void SelectFont(cairo_t* cr, double size, bool bold) {
  // Every text call selects this family through cairo's toy font API; the size and weight stay set
  // on the context for later calls.
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}
}  // namespace

void Canvas::Text(const std::string& utf8, double x, double y, double size, Rgb c, bool bold) {
  SelectFont(Cr, size, bold);
  SetSource(Cr, c);
  cairo_move_to(Cr, x, y);
  cairo_show_text(Cr, utf8.c_str());
}

double Canvas::TextWidth(const std::string& utf8, double size, bool bold) {
  SelectFont(Cr, size, bold);
  cairo_text_extents_t ext;
  cairo_text_extents(Cr, utf8.c_str(), &ext);
  // x_advance is the pen movement, not the inked extent, so centring follows the text's spacing.
  return ext.x_advance;
}

void Canvas::TextCentered(const std::string& utf8, double cx, double baselineY, double size, Rgb c,
                          bool bold) {
  Text(utf8, cx - TextWidth(utf8, size, bold) / 2, baselineY, size, c, bold);
}

uint32_t Canvas::Pixel(int x, int y) {
  // Flushes pending drawing into memory and returns the raw premultiplied ARGB32 word.
  cairo_surface_flush(Surface);
  unsigned char* data = cairo_image_surface_get_data(Surface);
  int stride = cairo_image_surface_get_stride(Surface);
  return *reinterpret_cast<uint32_t*>(data + y * stride + x * 4);
}

// Pixels whose alpha is under threshold become the key 0xFFFF00FF. All others are un-premultiplied
// and made opaque; for example, alpha 128 with red 64 gives 64·255/128 = 127.
void Canvas::KeyTransparency(int threshold) {
  cairo_surface_flush(Surface);
  unsigned char* data = cairo_image_surface_get_data(Surface);
  int stride = cairo_image_surface_get_stride(Surface);
  for (int y = 0; y < Height; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < Width; ++x) {
      uint32_t p = row[x];
      uint32_t a = p >> 24;
      if (static_cast<int>(a) < threshold) {
        row[x] = 0xFFFF00FF;
        continue;
      }
      // Un-premultiply to an opaque colour.
      uint32_t r = ((p >> 16) & 0xFF) * 255 / a, g = ((p >> 8) & 0xFF) * 255 / a, b = (p & 0xFF) * 255 / a;
      // Nudge any drawn pixel that happens to equal the key off it.
      if (r == 255 && g == 0 && b == 255) g = 1;
      row[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
    }
  }
  // Tells cairo the memory was changed behind its back.
  cairo_surface_mark_dirty(Surface);
}

void Canvas::SavePng(const std::string& path) {
  cairo_surface_flush(Surface);
  if (cairo_surface_write_to_png(Surface, path.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + path);
}

namespace {
// Un-premultiplied RGB of one ARGB32 pixel.
void ToRgb(uint32_t p, unsigned char* out) {
  // Alpha 0 gives black, 255 passes through, and the rest are scaled back: v = 50 at a = 100 gives
  // 127.
  uint32_t a = p >> 24;
  for (int i = 0; i < 3; ++i) {
    uint32_t v = (p >> (16 - 8 * i)) & 0xFF;
    out[i] = static_cast<unsigned char>(a == 0 ? 0 : (a == 255 ? v : v * 255 / a));
  }
}
}  // namespace

// Rows are converted from the surface one at a time through ToRgb; transparent areas come out
// black, since JPEG holds no alpha.
void Canvas::SaveJpeg(const std::string& path, int quality) {
  cairo_surface_flush(Surface);
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) throw std::runtime_error("cannot write " + path);
  jpeg_compress_struct info;
  jpeg_error_mgr err;
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = Width;
  info.image_height = Height;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  unsigned char* data = cairo_image_surface_get_data(Surface);
  int stride = cairo_image_surface_get_stride(Surface);
  std::vector<unsigned char> row(Width * 3);
  // jpeg_write_scanlines advances next_scanline, which drives this loop.
  while (info.next_scanline < info.image_height) {
    const uint32_t* src = reinterpret_cast<uint32_t*>(data + info.next_scanline * stride);
    for (int x = 0; x < Width; ++x) ToRgb(src[x], &row[x * 3]);
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(file);
}

// Two passes: the rows and colour table are built first, because the header needs the colour count
// before any row is written.
void Canvas::SaveXpm(const std::string& path, const std::string& name) {
  cairo_surface_flush(Surface);
  unsigned char* data = cairo_image_surface_get_data(Surface);
  int stride = cairo_image_surface_get_stride(Surface);
  // Colours quantised to 4 bits a channel keep the palette within two-character codes.
  std::map<uint32_t, std::string> codes;
  std::vector<std::string> rows;
  const std::string chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-*/";
  for (int y = 0; y < Height; ++y) {
    std::string row;
    const uint32_t* src = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < Width; ++x) {
      uint32_t key;
      // Alpha under 128 maps to one transparent key. Other pixels are quantised to 4 bits per
      // channel, 12 bits in all.
      if ((src[x] >> 24) < 128) {
        key = 0xFFFFFFFF;
      } else {
        unsigned char rgb[3];
        ToRgb(src[x], rgb);
        key = ((rgb[0] >> 4) << 8) | ((rgb[1] >> 4) << 4) | (rgb[2] >> 4);
      }
      auto it = codes.find(key);
      if (it == codes.end()) {
        size_t n = codes.size();
        // Codes are assigned in first-seen order: n = 0 gives "AA" and n = 1 gives "BA". The 66
        // characters make 4356 codes, enough for all 4096 colours plus the transparent key.
        std::string code{chars[n % chars.size()], chars[(n / chars.size()) % chars.size()]};
        it = codes.emplace(key, code).first;
      }
      row += it->second;
    }
    rows.push_back(row);
  }
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) throw std::runtime_error("cannot write " + path);
  std::fprintf(file, "/* XPM */\nstatic char *%s[] = {\n\"%d %d %zu 2\",\n", name.c_str(), Width,
               Height, codes.size());
  // std::map yields the keys in order, so the transparent key, the largest, is written last.
  for (const auto& [key, code] : codes) {
    if (key == 0xFFFFFFFF) {
      std::fprintf(file, "\"%s c None\",\n", code.c_str());
    } else {
      unsigned r = (key >> 8) & 0xF, g = (key >> 4) & 0xF, b = key & 0xF;
      // Multiplying by 17 widens 4 bits to 8: 0xF becomes 255 and 0x8 becomes 136.
      std::fprintf(file, "\"%s c #%02X%02X%02X\",\n", code.c_str(), r * 17, g * 17, b * 17);
    }
  }
  // Every row but the last ends with a comma.
  for (size_t i = 0; i < rows.size(); ++i)
    std::fprintf(file, "\"%s\"%s\n", rows[i].c_str(), i + 1 < rows.size() ? "," : "");
  std::fprintf(file, "};\n");
  std::fclose(file);
}
