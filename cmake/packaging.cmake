# `cpack -G DEB` in the build folder makes kestrow_VERSION_amd64.deb for `apt install ./FILE.deb`.
# The libraries the programs link come from dpkg-shlibdeps; the packages below are what they
# load at run time: the Japanese font, Qt's Japanese texts, and the desktop's caches.
set(CPACK_PACKAGE_NAME "kestrow")
set(CPACK_PACKAGE_VENDOR "Kestrow")
set(CPACK_PACKAGE_CONTACT "Kestrow <kestrow@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Go (igo) board and game records with a Japanese interface")
set(CPACK_PACKAGE_DESCRIPTION
    "Kestrow opens, replays, edits and saves Go game records (IG1 and SGF), plays on the board, "
    "counts finished games and turns positions into text boards for forum posts. "
    "It comes with kestrow-tool, the same functions on the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, qt6-translations-l10n")
# GNU Go plays the "Game" player through Game1.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme, gnugo")
set(CPACK_GENERATOR "DEB")
include(CPack)
