// Velmora: discover the city of Dererozi in play.
#include <cstdio>
#include <exception>

#include "app/Program.h"
#include "framework/TAppContainer.h"
#include "framework/TovLogger.h"

int main() {
  try {
    Logger();  // a program that cannot write its log must not start
    FrameworkStartup();
    int status = RunProgram();
    FrameworkShutdown();
    return status;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "velmora: %s\n", e.what());
    return 1;
  }
}
