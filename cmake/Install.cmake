# Install layout and the Debian package, in the places Debian gives games:
#
#   <prefix>/games/velmora                  launcher: runs the game in the user's state dir
#   <prefix>/lib/games/velmora/bin/velmora  the game; it finds ../resources/ from here
#   <prefix>/lib/games/velmora/resources -> ../../../share/games/velmora
#   <prefix>/share/games/velmora/...        pictures, data, icon (no settings.xml); the
#                                           font is a link to fonts-dejavu-core's
#   <prefix>/share/applications/velmora.desktop, share/icons/hicolor/NxN/apps/velmora.png
#   <prefix>/share/metainfo/<id>.metainfo.xml, share/man/man6/velmora.6.gz
#   <prefix>/share/doc/velmora/{copyright,changelog.gz}
#
# cmake --install build --prefix DIR lays it out; cpack --config build/CPackConfig.cmake
# -G DEB builds velmora_<version>_<arch>.deb installed under /usr.

set(VELMORA_LAUNCHER_DIR games CACHE STRING
  "Folder of the launcher under the install prefix: games, Debian's place for games and \
the package's; bin for a personal prefix such as ~/.local whose games/ is not on PATH")
set(VELMORA_MAINTAINER "Velmora developers <packaging@velmora-dererozi.de>" CACHE STRING
  "Maintainer field of the Debian package: name <address> of whoever builds and answers for it")
set(VELMORA_SCREENSHOT_URL "https://www.velmora-dererozi.de/screenshots" CACHE STRING
  "https address under which the release publishes docs/*.png, named in the AppStream metainfo")
# AppStream component id; reverse DNS of the project's web address.
set(VELMORA_APPSTREAM_ID de.velmora_dererozi.velmora)
set(VELMORA_GAME_DIR lib/games/velmora)
set(VELMORA_DATA_DIR share/games/velmora)
set(VELMORA_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)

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
set(VELMORA_VERSION ${VELMORA_VERSION_Major}.${VELMORA_VERSION_Minor}.${VELMORA_VERSION_Build})

# The release date is the top entry's of the Debian changelog, which is written by
# hand at each release; a version.xml ahead of it is a release without notes.
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/changelog VELMORA_CHANGELOG_HEAD LIMIT_COUNT 1)
string(REGEX MATCH "^velmora \\(([^)]*)\\)" _ "${VELMORA_CHANGELOG_HEAD}")
if(NOT CMAKE_MATCH_1 STREQUAL VELMORA_VERSION)
  message(WARNING "packaging/changelog starts with version '${CMAKE_MATCH_1}', version.xml "
    "says ${VELMORA_VERSION}: add the release's entry to the changelog")
endif()
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/changelog VELMORA_CHANGELOG_TRAILER
  REGEX "^ -- " LIMIT_COUNT 1)
string(REGEX MATCH ", ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) "
  _ "${VELMORA_CHANGELOG_TRAILER}")
set(_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND _months "${CMAKE_MATCH_2}" _month)
math(EXPR _month "${_month} + 1")
math(EXPR _day "${CMAKE_MATCH_1} + 0")
if(_month LESS 10)
  set(_month 0${_month})
endif()
if(_day LESS 10)
  set(_day 0${_day})
endif()
set(VELMORA_RELEASE_DATE ${CMAKE_MATCH_3}-${_month}-${_day})

configure_file(${CMAKE_SOURCE_DIR}/packaging/velmora.metainfo.xml.in
  ${VELMORA_PACKAGING_DIR}/${VELMORA_APPSTREAM_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/velmora.6.in ${VELMORA_PACKAGING_DIR}/velmora.6 @ONLY)
file(RELATIVE_PATH VELMORA_LAUNCHER_TO_GAME
  /prefix/${VELMORA_LAUNCHER_DIR} /prefix/${VELMORA_GAME_DIR}/bin/velmora)
configure_file(${CMAKE_SOURCE_DIR}/packaging/velmora.sh.in ${VELMORA_PACKAGING_DIR}/velmora @ONLY)
# The game's folder reaches the data through a relative link, so it holds under any prefix.
file(RELATIVE_PATH _to_data /prefix/${VELMORA_GAME_DIR} /prefix/${VELMORA_DATA_DIR})
file(CREATE_LINK ${_to_data} ${VELMORA_PACKAGING_DIR}/resources SYMBOLIC)

# Debian wants manual pages and changelogs compressed with gzip -9, without a name
# or time stamp in the header so that the package is the same at every build.
foreach(doc velmora.6 changelog)
  if(doc STREQUAL changelog)
    set(_source ${CMAKE_SOURCE_DIR}/packaging/changelog)
  else()
    set(_source ${VELMORA_PACKAGING_DIR}/${doc})
  endif()
  add_custom_command(OUTPUT ${VELMORA_PACKAGING_DIR}/${doc}.gz
    COMMAND sh -c "gzip -9nc '${_source}' > '${VELMORA_PACKAGING_DIR}/${doc}.gz'"
    DEPENDS ${_source} VERBATIM)
  list(APPEND _packaging_docs ${VELMORA_PACKAGING_DIR}/${doc}.gz)
endforeach()
add_custom_target(packaging_docs ALL DEPENDS ${_packaging_docs})

install(TARGETS velmora RUNTIME DESTINATION ${VELMORA_GAME_DIR}/bin)
# A stripped install (the package's) also drops the compiler's version notes, as
# Debian's own strip does.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP AND EXISTS \"${CMAKE_OBJCOPY}\")
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${VELMORA_GAME_DIR}/bin/velmora\")
  endif()
")
install(FILES ${VELMORA_PACKAGING_DIR}/resources DESTINATION ${VELMORA_GAME_DIR})
# The resource tree as the build made it; a settings.xml left there by a run of the
# build tree is the developer's, not the package's. The build's copy of the font
# stays behind: the installed tree links to the system's.
install(DIRECTORY ${VELMORA_RES_DIR}/ DESTINATION ${VELMORA_DATA_DIR}
  PATTERN settings.xml EXCLUDE
  PATTERN "*.tmp" EXCLUDE
  PATTERN DejaVuSans.ttf EXCLUDE)
# Under a prefix named usr (/usr, or the package's staging copy of it) the link is
# relative, as Debian wants links within /usr; under any other prefix it names the
# system's font.
file(RELATIVE_PATH _font_from_usr /usr/${VELMORA_DATA_DIR}/fonts ${DEJAVU_FONT})
install(CODE "
  set(_fonts \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${VELMORA_DATA_DIR}/fonts\")
  if(CMAKE_INSTALL_PREFIX MATCHES \"(^|/)usr/?\$\")
    set(_font \"${_font_from_usr}\")
  else()
    set(_font \"${DEJAVU_FONT}\")
  endif()
  file(MAKE_DIRECTORY \"\${_fonts}\")
  message(STATUS \"Linking: \${_fonts}/DejaVuSans.ttf -> \${_font}\")
  file(CREATE_LINK \"\${_font}\" \"\${_fonts}/DejaVuSans.ttf\" SYMBOLIC)
")
install(PROGRAMS ${VELMORA_PACKAGING_DIR}/velmora DESTINATION ${VELMORA_LAUNCHER_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/velmora.desktop DESTINATION share/applications)
foreach(size 32 48 128)
  install(FILES ${VELMORA_ICON_DIR}/velmora-${size}.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME velmora.png)
endforeach()
install(FILES ${VELMORA_PACKAGING_DIR}/${VELMORA_APPSTREAM_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${VELMORA_PACKAGING_DIR}/velmora.6.gz DESTINATION share/man/man6)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${VELMORA_PACKAGING_DIR}/changelog.gz
  DESTINATION share/doc/velmora)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "Velmora")
set(CPACK_PACKAGE_VERSION_MAJOR ${VELMORA_VERSION_Major})
set(CPACK_PACKAGE_VERSION_MINOR ${VELMORA_VERSION_Minor})
set(CPACK_PACKAGE_VERSION_PATCH ${VELMORA_VERSION_Build})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "discover the city of Dererozi in play")
# Debian shows the description as it stands: lines of at most 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "A 2D desktop game about a fictional city: a scrolling city map with points"
  "of interest, detail pictures and a panorama, a landmark quiz, a memory"
  "game, a jump'n'run with the city's pine-cone mascot and a coins collector."
  "The menus are in German and English; the games' own texts are German.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELMORA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.velmora-dererozi.de/)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The game ships stripped; its debug symbols are not packaged.
set(CPACK_STRIP_FILES ON)
# dpkg-shlibdeps names the runtime packages from the libraries the game links:
# the SDL 1.2 family (libsdl1.2debian, libsdl-image1.2, libsdl-ttf2.0-0,
# libsdl-mixer1.2, libsdl-gfx1.2-5), libpugixml1v5 and the C and C++ runtime, each
# with the version the build was linked against. The font comes from its own package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
include(CPack)
