# The Debian package: `cpack -G DEB` in the build folder after a build.
# Its dependencies are those dpkg-shlibdeps finds in the binaries, plus what
# the program starts or loads by name rather than links: the browser's
# helper process, Qt's Chinese texts, and a CJK font.
set(CPACK_PACKAGE_NAME orin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Orin developers")
set(CPACK_PACKAGE_CONTACT "Orin developers <maintainers@orin.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "assistant for players of the 六合彩 lottery")
set(CPACK_PACKAGE_DESCRIPTION
    "Between draws the player strikes out candidates for the next special number\n"
    "on an elimination board, keeps tallies per number, tail and zodiac sign,\n"
    "keeps a betting ledger with settlement and profit and loss, and runs a\n"
    "formula predictor. The interface is Chinese.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6webenginecore6-bin, fonts-wqy-microhei | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://orin.example.org/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Only what the program needs at run time: the program, its plugin and the
# desktop files, not the build's libraries and tools.
set(CPACK_DEB_COMPONENT_INSTALL OFF)
include(CPack)
