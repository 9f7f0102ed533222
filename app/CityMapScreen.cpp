#include "app/CityMapScreen.h"

// The city map joins here; until then the screen shows the shell's frame only.
void TCityMapScreen::Handle() {}
bool TCityMapScreen::InMapView() const { return true; }
void TCityMapScreen::ShowMapView() {}
