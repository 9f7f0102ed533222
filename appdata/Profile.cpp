/*
 * One profile for the whole run, created on the first call.
 */
#include "appdata/Profile.h"

TProfile& Profile() {
  static TProfile profile;
  return profile;
}
