// Opening the quiz ten times with a question file of 100,000 questions: the first
// opening reads the file, the later ones must each fit within one frame at 60
// frames a second (16.7 ms), as the file is read once and shared.
//
// Counters (wall time, milliseconds): first_ms, the opening that read the file;
// later_max_ms and later_mean_ms over the nine after it (later_cpu_max_ms in this
// thread's CPU time, which a loaded machine does not stretch); frames, later_max_ms
// in frames of 1/60 s (the goal: at most 1); rss_MB, the process after the ten
// openings. Each opening builds a TQuiz as the games menu does and frees it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <sstream>

#include "framework/TAppContainer.h"
#include "games/quiz/Quiz.h"
#include "support/ProgramRig.h"
#include "support/ScratchResources.h"

namespace {
constexpr int kQuestions = 100000;
constexpr int kOpenings = 10;
constexpr double kFrameMs = 1000.0 / 60.0;

std::string BigQuizXml() {
  std::ostringstream xml;
  xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
  for (int i = 0; i < kQuestions; ++i)
    xml << "  <item type=\"Text\" question=\"Frage " << i << ": Wann wurde das Haus Nummer " << i
        << " gebaut?\" solution=\"" << 1200 + i % 700 << "\" picturename=\"\">\n    <answer>" << 1200 + i % 700
        << "</answer>\n    <answer>" << 1100 + i % 500 << "</answer>\n    <answer>" << 1900 + i % 100
        << "</answer>\n    <answer>" << 1000 + i % 97 << "</answer>\n  </item>\n";
  xml << "</quiz>\n";
  return xml.str();
}

// Wall milliseconds of one opening; its CPU milliseconds (this thread) in `cpu`.
double OpenOnceMs(double& cpu) {
  const double cpuStart = ThreadCpuNanoseconds();
  const auto start = std::chrono::steady_clock::now();
  TGameContext context;
  context.Input = Display();
  context.Random = ClockSeededRandom();
  std::unique_ptr<TQuiz> quiz(new TQuiz(context));
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  cpu = (ThreadCpuNanoseconds() - cpuStart) / 1e6;
  benchmark::DoNotOptimize(quiz->QuestionOrder);
  return ms;
}

void BM_OpenQuizTenTimes(benchmark::State& state) {
  double first = 0, laterMax = 0, laterSum = 0, cpu = 0, laterCpuMax = 0;
  for (auto _ : state) {
    // A fresh copy of the file each round: its first opening reads it again.
    TScratchResources tree({"quiz.xml"});
    tree.WriteDataFile("quiz.xml", BigQuizXml());
    first = OpenOnceMs(cpu);
    laterMax = laterSum = laterCpuMax = 0;
    for (int i = 1; i < kOpenings; ++i) {
      const double ms = OpenOnceMs(cpu);
      laterMax = std::max(laterMax, ms);
      laterCpuMax = std::max(laterCpuMax, cpu);
      laterSum += ms;
    }
  }
  state.counters["later_cpu_max_ms"] = laterCpuMax;
  state.counters["first_ms"] = first;
  state.counters["later_max_ms"] = laterMax;
  state.counters["later_mean_ms"] = laterSum / (kOpenings - 1);
  state.counters["frames"] = laterMax / kFrameMs;
  state.counters["rss_MB"] = double(ResidentKilobytes()) / 1024.0;
}
BENCHMARK(BM_OpenQuizTenTimes)->Iterations(1)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) { return RunBenchmarksInWindow(argc, argv); }
