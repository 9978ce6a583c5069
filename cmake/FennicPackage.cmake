# `cpack` (from the build folder) makes a .deb of what cmake/FennicInstall.cmake
# installs, with its dependencies worked out by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fennic)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Fennic")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Solitaire matches on a shared deal, with the reference game server")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Fennic developers <developers@fennic.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The desktop keyring is opened at run time when the settings ask for it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libsecret-1-0")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The build keeps its debug info; the package does not.
set(CPACK_STRIP_FILES ON)
include(CPack)
