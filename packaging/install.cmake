# Installing as a desktop program: the program, a launcher for the desktop's
# menu, the desktop entry, the icon at the theme's sizes and the AppStream
# metadata; and the Debian package (cpack -G DEB) made from the same tree.
# The toolset simulator is never installed. On Windows the installer
# (packaging/windows, scripts/windows-package) holds the program alone.
if(WIN32)
  install(TARGETS tintracms RUNTIME DESTINATION .)
  return()
endif()

include(GNUInstallDirs)

set(TINTRA_APP_ID org.tintra.TintraCMS)
set(TINTRA_LAUNCHER_DIR "${CMAKE_INSTALL_LIBEXECDIR}/tintracms")

install(TARGETS tintracms RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

# The launcher finds the program by its place relative to itself, so the
# installed tree works under any prefix.
file(RELATIVE_PATH TINTRA_BIN_FROM_LAUNCHER "/prefix/${TINTRA_LAUNCHER_DIR}" "/prefix/${CMAKE_INSTALL_BINDIR}")
configure_file(packaging/tintracms-from-menu.in "${CMAKE_BINARY_DIR}/packaging/tintracms-from-menu" @ONLY)
install(PROGRAMS "${CMAKE_BINARY_DIR}/packaging/tintracms-from-menu" DESTINATION "${TINTRA_LAUNCHER_DIR}")

install(FILES resources/icons/tintracms-48.png DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps"
        RENAME ${TINTRA_APP_ID}.png)
install(FILES resources/icons/tintracms-128.png DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps"
        RENAME ${TINTRA_APP_ID}.png)
install(FILES resources/icons/tintracms.svg DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
        RENAME ${TINTRA_APP_ID}.svg)
install(FILES packaging/${TINTRA_APP_ID}.metainfo.xml DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# The desktop entry names the launcher by its full path, known only when
# installing (cmake --install --prefix may choose another prefix).
install(CODE "
  set(TINTRA_LAUNCHER \"\${CMAKE_INSTALL_PREFIX}/${TINTRA_LAUNCHER_DIR}/tintracms-from-menu\")
  configure_file(\"${CMAKE_SOURCE_DIR}/packaging/${TINTRA_APP_ID}.desktop.in\"
                 \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/${TINTRA_APP_ID}.desktop\"
                 @ONLY)
  message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/${TINTRA_APP_ID}.desktop\")
")

set(CPACK_PACKAGE_NAME tintracms)
set(CPACK_PACKAGE_VENDOR "Tintra")
set(CPACK_PACKAGE_CONTACT "Tintra CMS GUI maintainers <tintracms@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Desktop front-end for the Tintra colour-management toolset")
set(CPACK_PACKAGE_DESCRIPTION "Tintra CMS GUI offers a dialog for each program of the Tintra toolset,
keeps its options, runs it in the working folder, and chains the dialogs
into display, scanner, printer and device-link workflows.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# The libraries the program links come from dpkg-shlibdeps; the terminal
# library is loaded when the first console opens, so it is only recommended.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# xdg-user-dir names the documents folder where a first start from the
# desktop's menu proposes a folder for the job; without it, the home folder.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libvte-2.91-0, xdg-user-dirs")
include(CPack)
