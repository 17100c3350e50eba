# `make package`: the installed suite as a Debian package,
# numira_<version>_<arch>.deb, installed under /usr. The library
# dependencies are found by dpkg-shlibdeps from the programs themselves.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME numira)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGE_CONTACT "Numira developers <numira@example.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mathematics suite for students and teachers")
# The summary is the package's first description line; CPack indents the rest.
set(CPACK_PACKAGE_DESCRIPTION "Numira is a Spanish-first mathematics suite (nine more languages) of four
programs sharing one folder, one settings file and the language files:
a calculator with unit converters, dates, timers and a small organizer
(numira), and three teaching modules that show the worked mathematics
behind each result: statistics and finance (estadistica), equations and
polynomials (polinomio) and geometry (geometria). numira-cli brings the
calculator's engine to terminals and scripts.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's windowing plugins are only a recommendation of its GUI library, yet no
# window opens without them; Qt's own translations follow the chosen language.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)
