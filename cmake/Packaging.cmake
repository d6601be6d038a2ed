# The Debian package, made by `cpack -G DEB` in a build folder (see
# scripts/package.sh). Its dependencies are those dpkg-shlibdeps finds in the
# binaries, plus what the window needs at run time but does not link: Qt's X11
# platform plugin and the fonts of its layout.
set(CPACK_PACKAGE_NAME seqshift)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The seqshift authors")
set(CPACK_PACKAGE_CONTACT "The seqshift authors <seqshift@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation, fonts-ipafont-gothic")
# CPack puts the summary first and indents this long description itself; an
# empty line separates paragraphs.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A small, fast calculator for move sequences of the 3x3x3 cube. Type one
sequence in face-letter notation (F B R L U D, the slices M S E, ' for a
prime and 2 for a half turn) and it lists four lines: the sequence as typed,
and the same moves named for the cube turned a quarter, a half and three
quarters about the U-D axis, each led by the sequence's inverse, as HTML
fragments ready to paste into a web page.

The window program seqshift rebuilds the list on every keystroke; the
command seqshift-cli does the same for scripts and batches.")

include(CPack)
