/*
 * Implements TShot on a packed RGB buffer of three bytes per pixel, W * H pixels row after row
 * with no padding, which At indexes directly. Grab fills it from an X window strip by strip, Load
 * fills it from a PNG, and Save writes it out through a temporary file. Every region read first
 * passes its area through Clip, so it only touches pixels inside the picture.
 */
#include "Shot.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
// Xlib's default error handler ends the process; a window that went away between
// the test's search and the grab is an error the caller reports instead.
int XErrors = 0;
// Grab installs this for the whole process; returning 0 lets Xlib go on, and Grab checks the
// counter after each request that can fail.
int CountXError(Display*, XErrorEvent*) {
  ++XErrors;
  return 0;
}

// The lowest set bit's place and the width of a colour mask, to read any visual.
int Shift(unsigned long mask) {
  // Counts trailing zero bits: 0xff00 gives 8, and a zero mask gives 0 instead of looping.
  int s = 0;
  while (mask && !(mask & 1)) { mask >>= 1; ++s; }
  return s;
}

uint8_t Channel(unsigned long pixel, unsigned long mask) {
  if (!mask) return 0;
  // v is the raw channel value and top its largest value, so v * 255 / top scales any bit width to
  // 0..255: for a 5-bit mask 0xf800, top is 31 and a raw 16 becomes 131.
  unsigned long v = (pixel & mask) >> Shift(mask), top = mask >> Shift(mask);
  return static_cast<uint8_t>(v * 255 / top);
}

// Reads decimal digits from AT onward. No digit at all (a sign, an x, the end) fails, and so does
// a value reaching 1000000: "99999999" stops after seven digits and fails, so the int cast cannot
// overflow.
bool ReadNumber(const std::string& text, size_t& at, int& value) {
  size_t start = at;
  long v = 0;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9' && v < 1000000) v = v * 10 + (text[at++] - '0');
  value = static_cast<int>(v);
  return at > start && v < 1000000;
}
}  // namespace

bool TShotArea::Parse(const std::string& text, TShotArea& area) {
  size_t at = 0;
  TShotArea a;
  // Each separator must follow its number at once and the last number must end the text; AREA is
  // written only when all four fields were read.
  if (!ReadNumber(text, at, a.W) || at >= text.size() || text[at++] != 'x') return false;
  if (!ReadNumber(text, at, a.H) || at >= text.size() || text[at++] != '+') return false;
  if (!ReadNumber(text, at, a.X) || at >= text.size() || text[at++] != '+') return false;
  if (!ReadNumber(text, at, a.Y) || at != text.size()) return false;
  area = a;
  return true;
}

bool TShot::Grab(const std::string& window) {
  std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
  if (!display) return Err = "cannot open the X display", false;
  XSetErrorHandler(CountXError);
  XErrors = 0;
  // Base 0 takes decimal or 0x-prefixed ids; text strtoul cannot read gives 0, which is rejected
  // below.
  Window id = window == "root" ? DefaultRootWindow(display.get()) : std::strtoul(window.c_str(), nullptr, 0);
  XWindowAttributes attributes;
  if (!id || !XGetWindowAttributes(display.get(), id, &attributes) || XErrors)
    return Err = "no window " + window, false;
  W = attributes.width;
  H = attributes.height;
  Rgb.resize(static_cast<size_t>(W) * H * 3);
  // In strips of kStripRows, each read into a buffer that the heap hands out again
  // for the next one: one reply of the whole window would land in a fresh mapping,
  // faulted in page by page.
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  for (int top = 0; top < H; top += kStripRows) {
    // The last strip holds what is left: H = 100 gives strips of 32, 32, 32 and 4 rows.
    int rows = H - top < kStripRows ? H - top : kStripRows;
    XImage* strip = XGetImage(display.get(), id, 0, top, W, rows, AllPlanes, ZPixmap);
    if (!strip || XErrors) {
      if (strip) XDestroyImage(strip);
      return Err = "window " + window + " cannot be read (not mapped?)", false;
    }
    StoreStrip(*strip, top);
    XDestroyImage(strip);
  }
  return true;
}

void TShot::StoreStrip(struct _XImage& strip, int top) {
  // The common 32-bit little-endian layout stores blue, green, red and a pad byte in memory, so
  // its bytes are copied directly; any other visual goes through XGetPixel and the masks.
  const bool plain = strip.bits_per_pixel == 32 && strip.byte_order == LSBFirst && strip.red_mask == 0xff0000 &&
                     strip.green_mask == 0xff00 && strip.blue_mask == 0xff;
  for (int y = 0; y < strip.height; ++y) {
    const uint8_t* row = reinterpret_cast<const uint8_t*>(strip.data) + static_cast<size_t>(y) * strip.bytes_per_line;
    uint8_t* out = &Rgb[(static_cast<size_t>(top + y) * W) * 3];
    for (int x = 0; x < W; ++x, out += 3) {
      if (plain) {
        out[0] = row[4 * x + 2], out[1] = row[4 * x + 1], out[2] = row[4 * x];
        continue;
      }
      unsigned long pixel = XGetPixel(&strip, x, y);
      out[0] = Channel(pixel, strip.red_mask), out[1] = Channel(pixel, strip.green_mask);
      out[2] = Channel(pixel, strip.blue_mask);
    }
  }
}

bool TShot::Load(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return Err = path + ": " + image.message, false;
  image.format = PNG_FORMAT_RGB;
  // PNG_FORMAT_RGB with a row stride of 0 makes libpng write packed rows of width * 3 bytes, the
  // layout At expects.
  std::vector<uint8_t, TLargePages<uint8_t>> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return Err = path + ": " + image.message, false;
  }
  W = static_cast<int>(image.width);
  H = static_cast<int>(image.height);
  // Size and pixels change only after a full read, so a failed Load leaves the previous picture as
  // it was.
  Rgb.swap(pixels);
  return true;
}

bool TShot::Save(const std::string& path) const {
  // Written beside the target and renamed over it, so a reader never sees half a file.
  std::string partial = path + ".part";
  FILE* file = std::fopen(partial.c_str(), "wb");
  if (!file) return false;
  bool ok = WritePng(file);
  // Buffered data reaches the file only at fclose, so its result counts; the file is closed even
  // when WritePng failed.
  ok = std::fclose(file) == 0 && ok;
  if (ok && std::rename(partial.c_str(), path.c_str()) == 0) return true;
  std::remove(partial.c_str());
  return false;
}

bool TShot::WritePng(FILE* file) const {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // libpng reports its errors by a jump back here.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_compression_level(png, 1);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_IHDR(png, info, W, H, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
               PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  for (int y = 0; y < H; ++y) png_write_row(png, const_cast<png_bytep>(At(0, y)));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

TShotArea TShot::Clip(const TShotArea& a) const {
  TShotArea c;
  // X and Y are capped at the picture's size, width and height at what remains: on an 8-wide
  // picture X = 6, W = 50 gives W = 2, and X = 9 gives X = 8, W = 0, so the callers' loops read
  // nothing.
  c.X = a.X < W ? a.X : W;
  c.Y = a.Y < H ? a.Y : H;
  c.W = a.W < W - c.X ? a.W : W - c.X;
  c.H = a.H < H - c.Y ? a.H : H - c.Y;
  return c;
}

TShot TShot::Crop(const TShotArea& area) const {
  TShotArea c = Clip(area);
  TShot part;
  part.W = c.W;
  part.H = c.H;
  for (int y = c.Y; y < c.Y + c.H; ++y) part.Rgb.insert(part.Rgb.end(), At(c.X, y), At(c.X, y) + 3 * c.W);
  return part;
}

std::string TShot::Fingerprint(const TShotArea& area) const {
  TShotArea c = Clip(area);
  uint64_t hash = 1469598103934665603ull;
  auto mix = [&hash](uint8_t byte) { hash = (hash ^ byte) * 1099511628211ull; };
  // Width and height go in first as four bytes each, low byte first, so a 2x2 and a 4x1 area of
  // one colour differ; the position is not mixed in, so equal pixels at two places agree.
  for (int v : {c.W, c.H})
    for (int shift = 0; shift < 32; shift += 8) mix(static_cast<uint8_t>(v >> shift));
  for (int y = c.Y; y < c.Y + c.H; ++y)
    for (const uint8_t* p = At(c.X, y); p < At(c.X, y) + 3 * c.W; ++p) mix(*p);
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

// Rec. 709 luma in ten-thousandths of a channel step: sums of it keep their precision.
int TShot::Luma(const uint8_t* p) const { return 2126 * p[0] + 7152 * p[1] + 722 * p[2]; }

int TShot::Grey(const uint8_t* p) const { return Luma(p) / 10000; }

int TShot::MeanGrey(const TShotArea& area) const {
  TShotArea c = Clip(area);
  if (c.W <= 0 || c.H <= 0) return 0;
  long long sum = 0;
  for (int y = c.Y; y < c.Y + c.H; ++y)
    for (int x = c.X; x < c.X + c.W; ++x) sum += Luma(At(x, y));
  // A white pixel adds 255 * 10000, so this maps the mean to 0..1000: two black and two white
  // pixels give 5100000 * 1000 / (2550000 * 4) = 500.
  return static_cast<int>(sum * 1000 / (255LL * 10000 * c.W * c.H));
}

int TShot::MeanChannel(const TShotArea& area, int channel) const {
  TShotArea c = Clip(area);
  if (c.W <= 0 || c.H <= 0 || channel < 0 || channel > 2) return 0;
  long long sum = 0;
  for (int y = c.Y; y < c.Y + c.H; ++y)
    for (int x = c.X; x < c.X + c.W; ++x) sum += At(x, y)[channel];
  return static_cast<int>(sum / (static_cast<long long>(c.W) * c.H));
}

long TShot::DarkPixels(const TShotArea& area) const {
  TShotArea c = Clip(area);
  long dark = 0;
  for (int y = c.Y; y < c.Y + c.H; ++y)
    for (int x = c.X; x < c.X + c.W; ++x) dark += Grey(At(x, y)) * 10 < 255 * 3;
  return dark;
}

long TShot::Changes(const TShot& other) const {
  if (other.W != W || other.H != H) return -1;
  long changed = 0;
  for (size_t i = 0; i < Rgb.size(); i += 3)
    changed += Rgb[i] != other.Rgb[i] || Rgb[i + 1] != other.Rgb[i + 1] || Rgb[i + 2] != other.Rgb[i + 2];
  return changed;
}

int TShot::TopOf(const TShotArea& area, const std::string& rgb) const {
  int r, g, b;
  char end;
  // sscanf returns 3 only when nothing follows the third number: a trailing character fills END
  // and makes 4, and text without three numbers gives fewer.
  if (std::sscanf(rgb.c_str(), "%d,%d,%d%c", &r, &g, &b, &end) != 3) return -1;
  TShotArea c = Clip(area);
  for (int y = c.Y; y < c.Y + c.H; ++y)
    for (int x = c.X; x < c.X + c.W; ++x)
      if (At(x, y)[0] == r && At(x, y)[1] == g && At(x, y)[2] == b) return y;
  return -1;
}

std::string TShot::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= W || y >= H) return "";
  const uint8_t* p = At(x, y);
  return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]);
}
