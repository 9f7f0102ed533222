# Install layout and the Debian package.
#
#   <prefix>/lib/velmora/bin/velmora      the game; it finds ../resources/ from here
#   <prefix>/lib/velmora/resources/...    pictures, font, data (no settings.xml)
#   <prefix>/bin/velmora                  launcher: runs the game in the user's state dir
#   <prefix>/share/applications/velmora.desktop
#   <prefix>/share/icons/hicolor/NxN/apps/velmora.png
#
# cmake --install build --prefix DIR lays it out; cpack --config build/CPackConfig.cmake
# -G DEB builds velmora_<version>_<arch>.deb installed under /usr.

install(TARGETS velmora RUNTIME DESTINATION lib/velmora/bin)
# The resource tree as the build made it; a settings.xml left there by a run of the
# build tree is the developer's, not the package's.
install(DIRECTORY ${VELMORA_RES_DIR}/ DESTINATION lib/velmora/resources
  PATTERN settings.xml EXCLUDE
  PATTERN "*.tmp" EXCLUDE)
install(PROGRAMS ${CMAKE_SOURCE_DIR}/packaging/velmora.sh DESTINATION bin RENAME velmora)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/velmora.desktop DESTINATION share/applications)
foreach(size 32 48 128)
  install(FILES ${VELMORA_ICON_DIR}/velmora-${size}.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME velmora.png)
endforeach()

# The package version is the game's own, from version.xml.
file(READ ${CMAKE_SOURCE_DIR}/resources/data/version.xml VELMORA_VERSION_XML)
foreach(part Major Minor Build)
  string(REGEX MATCH "<${part}>([0-9]+)</${part}>" _ "${VELMORA_VERSION_XML}")
  if(CMAKE_MATCH_1 STREQUAL "")
    set(VELMORA_VERSION_${part} 0)
  else()
    set(VELMORA_VERSION_${part} ${CMAKE_MATCH_1})
  endif()
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "Velmora")
set(CPACK_PACKAGE_VERSION_MAJOR ${VELMORA_VERSION_Major})
set(CPACK_PACKAGE_VERSION_MINOR ${VELMORA_VERSION_Minor})
set(CPACK_PACKAGE_VERSION_PATCH ${VELMORA_VERSION_Build})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "discover the city of Dererozi in play")
set(CPACK_PACKAGE_DESCRIPTION "A 2D desktop game: a scrolling city map with points of interest, a landmark quiz, a memory game and a jump'n'run, in German and English.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Velmora developers <velmora@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps names the runtime packages from the libraries the game links:
# the SDL 1.2 family (libsdl1.2debian, libsdl-image1.2, libsdl-ttf2.0-0,
# libsdl-mixer1.2, libsdl-gfx1.2-5), libpugixml1v5 and the C and C++ runtime, each
# with the version the build was linked against. The font travels in the tree.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
