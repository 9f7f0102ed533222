// Painters register themselves here; main runs them all in name order.
#pragma once

#include <string>
#include <vector>

struct AssetContext {
  std::string outDir;   // the resource tree being written (images/, data/, ...)
  std::string dataDir;  // the authored data files (map.xml, level.xml, ...)
  std::string iconDir;  // the desktop icons for an install; empty: none are drawn
};

using PainterFn = void (*)(const AssetContext&);

struct Painter {
  std::string name;
  PainterFn paint;
};

std::vector<Painter>& Painters();

struct PainterRegistration {
  PainterRegistration(const char* name, PainterFn fn) { Painters().push_back({name, fn}); }
};

// REGISTER_PAINTER(Logo) { ... draw and save using ctx ... }
#define REGISTER_PAINTER(id)                                              \
  static void Paint_##id(const AssetContext& ctx);                        \
  static PainterRegistration registration_##id(#id, &Paint_##id);         \
  static void Paint_##id([[maybe_unused]] const AssetContext& ctx)
