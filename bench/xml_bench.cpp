// Reading a 10 MB XML file's attributes by position against parsing it alone:
// the reading should cost about as much as the parse, not grow with the square
// of an element's attribute count.
#include <benchmark/benchmark.h>

#include <string>

#include "framework/TovXmlDocument.h"

namespace {
constexpr size_t kFileBytes = 10u << 20;

// One element holding every attribute: the worst case for reading by position.
std::string OneWideElement() {
  std::string text = "<Level><Row";
  for (int i = 0; text.size() < kFileBytes; ++i)
    text += " a" + std::to_string(i) + "='" + std::to_string(i * 7) + "'";
  return text + "/></Level>";
}

// Many small elements of a dozen attributes, like a level or quiz file.
std::string ManySmallElements() {
  std::string text = "<Level>";
  for (int i = 0; text.size() < kFileBytes; ++i) {
    text += "<Tile";
    for (const char* name : {"x", "y", "w", "h", "kind", "image", "solid", "coin", "z", "layer", "dx", "dy"})
      text += std::string(" ") + name + "='" + std::to_string(i % 977) + "'";
    text += "/>";
  }
  return text + "</Level>";
}

size_t ReadAllByPosition(const TovXmlElement& element) {
  size_t bytes = 0;
  for (int i = 0; i < element.AttributeCount(); ++i)
    bytes += element.AttributeName(i).size() + element.AttributeValue(i).size();
  for (const TovXmlElement& child : element.Children()) bytes += ReadAllByPosition(child);
  return bytes;
}

void Run(benchmark::State& state, const std::string& text, bool read) {
  for (auto _ : state) {
    TovXmlDocument document;
    document.LoadString(text, "bench");
    if (read) benchmark::DoNotOptimize(ReadAllByPosition(document.Root()));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void BM_WideParse(benchmark::State& state) { Run(state, OneWideElement(), false); }
void BM_WideParseAndRead(benchmark::State& state) { Run(state, OneWideElement(), true); }
void BM_ManyParse(benchmark::State& state) { Run(state, ManySmallElements(), false); }
void BM_ManyParseAndRead(benchmark::State& state) { Run(state, ManySmallElements(), true); }
}  // namespace

BENCHMARK(BM_WideParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WideParseAndRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManyParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManyParseAndRead)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
