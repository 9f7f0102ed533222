// e2e_shot: the end-to-end tests' screenshots and pixel reads, one small process
// each (tests/e2e/lib.sh wraps them). Prints the answer on stdout; exit status 1
// with a line on stderr when a file or window cannot be read, 2 for bad usage.
//   e2e_shot grab WINDOW|root OUT.png      the window's pixels now
//   e2e_shot look WINDOW|root OUT.png [WxH+X+Y]   grab, then print the area's region
//   e2e_shot region IN.png [WxH+X+Y]       a fingerprint: equal pixels, equal text
//   e2e_shot mean IN.png [WxH+X+Y]         mean grey, 0 (black) to 1000 (white)
//   e2e_shot red IN.png [WxH+X+Y]          mean red, 0 to 255
//   e2e_shot ink IN.png [WxH+X+Y]          pixels darker than 30 % grey
//   e2e_shot pixel IN.png X Y              "r,g,b"
//   e2e_shot changes A.png B.png           pixels that differ (-1: other sizes)
//   e2e_shot crop IN.png WxH+X+Y OUT.png   a part of the picture
//   e2e_shot top IN.png WxH+X+Y R,G,B      the topmost row holding that colour, or "none"
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "Shot.h"

namespace {
int Usage() {
  std::cerr << "usage: e2e_shot grab|region|mean|red|ink|pixel|changes|crop ... (see the source's opening comment)\n";
  return 2;
}

int Failed(const TShot& shot) {
  std::cerr << "e2e_shot: " << shot.Error() << "\n";
  return 1;
}

bool Area(const TShot& shot, int argc, char** argv, int at, TShotArea& area) {
  if (argc <= at) return area = shot.Whole(), true;
  if (TShotArea::Parse(argv[at], area)) return true;
  std::cerr << "e2e_shot: not a geometry WxH+X+Y: " << argv[at] << "\n";
  return false;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string command = argv[1];
  TShot shot;
  if (command == "grab" || command == "look") {
    if (argc != 4 && !(command == "look" && argc == 5)) return Usage();
    if (!shot.Grab(argv[2])) return Failed(shot);
    if (!shot.Save(argv[3])) return std::cerr << "e2e_shot: cannot write " << argv[3] << "\n", 1;
    TShotArea area;
    if (command == "grab") return 0;
    if (!Area(shot, argc, argv, 4, area)) return 2;
    std::cout << shot.Fingerprint(area) << "\n";
    return 0;
  }
  if (!shot.Load(argv[2])) return Failed(shot);
  TShotArea area;
  if (command == "region" || command == "mean" || command == "red" || command == "ink") {
    if (argc > 4 || !Area(shot, argc, argv, 3, area)) return 2;
    if (command == "region") std::cout << shot.Fingerprint(area) << "\n";
    if (command == "mean") std::cout << shot.MeanGrey(area) << "\n";
    if (command == "red") std::cout << shot.MeanChannel(area, 0) << "\n";
    if (command == "ink") std::cout << shot.DarkPixels(area) << "\n";
    return 0;
  }
  if (command == "pixel" && argc == 5) {
    std::string rgb = shot.Pixel(std::atoi(argv[3]), std::atoi(argv[4]));
    if (rgb.empty()) return std::cerr << "e2e_shot: pixel outside the picture\n", 1;
    std::cout << rgb << "\n";
    return 0;
  }
  if (command == "changes" && argc == 4) {
    TShot other;
    if (!other.Load(argv[3])) return Failed(other);
    std::cout << shot.Changes(other) << "\n";
    return 0;
  }
  if (command == "crop" && argc == 5) {
    if (!Area(shot, argc, argv, 3, area)) return 2;
    if (!shot.Crop(area).Save(argv[4])) return std::cerr << "e2e_shot: cannot write " << argv[4] << "\n", 1;
    return 0;
  }
  if (command == "top" && argc == 5) {
    if (!Area(shot, argc, argv, 3, area)) return 2;
    int row = shot.TopOf(area, argv[4]);
    std::cout << (row < 0 ? std::string("none") : std::to_string(row)) << "\n";
    return 0;
  }
  return Usage();
}
