# `cpack -G DEB` in a Release build makes quorvel_<version>_amd64.deb, whose
# dependencies dpkg-shlibdeps computes from the program's libraries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VENDOR Quorvel)
set(CPACK_PACKAGE_CONTACT "Quorvel <${QUORVEL_SUPPORT_ADDRESS}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "multiple-criteria decision analysis")
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvel ranks up to ten alternatives judged on up to ten criteria. It computes\n\
Entropy weights, a SAW ranking, a TOPSIS ranking and the ELECTRE outranking\n\
pairs, showing every number exactly as computed, for checking calculations\n\
done by hand.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
