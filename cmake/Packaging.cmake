# Installing and packaging: `cmake --install` puts the programs, the desktop entry, the icons,
# the AppStream data, the image MIME type and the manual pages under the prefix; CPack builds a
# Debian package of them (scripts/package).
if(WIN32)
  # The Windows installer and zip: cmake/WindowsPackaging.cmake, once the programs are known.
  return()
endif()
include(GNUInstallDirs)

set(DE120_APP_ID org.de120.Norvane)
set(DE120_DATA ${PROJECT_SOURCE_DIR}/data)
set(DE120_PACKAGE_NAME de120-norvane)

install(TARGETS DE120_Norvane de120 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# de120 print runs it; no command of its own for users.
install(TARGETS de120-print RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/de120-norvane)
# Gantrel installs Windows components: elsewhere it has nothing to install, so it is not packaged.
if(WIN32 AND TARGET Gantrel)
  install(TARGETS Gantrel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(FILES ${DE120_DATA}/${DE120_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${DE120_DATA}/${DE120_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${DE120_DATA}/${DE120_APP_ID}.mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${DE120_APP_ID}.xml)
install(FILES ${DE120_DATA}/icons/${DE120_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${DE120_DATA}/icons/${DE120_APP_ID}-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${DE120_APP_ID}.png)
endforeach()
# The cable's adapters for the user at the seat, and kept from ModemManager (Linux only).
if(UNIX AND NOT APPLE)
  install(FILES ${DE120_DATA}/udev/70-de120-norvane-cable.rules DESTINATION lib/udev/rules.d)
endif()

# Manual pages and the package's changelog, compressed as Debian wants them (no name or time
# stamp in the gzip header, so the package is the same at every build).
find_program(GZIP_PROGRAM gzip REQUIRED)
set(compressed)
foreach(source man/de120.1 man/DE120_Norvane.1 debian/changelog)
  get_filename_component(name ${source} NAME)
  set(out ${CMAKE_BINARY_DIR}/package-files/${name}.gz)
  add_custom_command(OUTPUT ${out}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/package-files
                     COMMAND ${GZIP_PROGRAM} -9nc ${DE120_DATA}/${source} > ${out}
                     DEPENDS ${DE120_DATA}/${source} VERBATIM)
  list(APPEND compressed ${out})
endforeach()
add_custom_target(de120_package_files ALL DEPENDS ${compressed})
install(FILES ${CMAKE_BINARY_DIR}/package-files/de120.1.gz
              ${CMAKE_BINARY_DIR}/package-files/DE120_Norvane.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/package-files/changelog.gz ${DE120_DATA}/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${DE120_PACKAGE_NAME})
# The user guide, every language of it, and its pictures, which Help > User Guide shows.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${DE120_PACKAGE_NAME} FILES_MATCHING
        PATTERN "guide*.md" PATTERN "*.png" PATTERN "*.jpg" PATTERN "*.svg" PATTERN "*.gif")

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${DE120_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "DE120 Norvane developers")
set(CPACK_PACKAGE_CONTACT "DE120 Norvane developers <de120-norvane@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "memory editor for the VR-120 wide-band receiver")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "DE120_Norvane reads the clone memory of a VR-120 receiver over a serial\n\
cable, edits its 640 channels, set-mode options and search-band memories,\n\
keeps images as .120 files, exchanges channel lists as CSV, prints the list\n\
and sends the image back. The de120 tool does the same from the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (standard buttons, key names) in the languages of the program's translations.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-translations-l10n)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)

# The manual pages in other languages: their name and summary translated, the full text in the
# English pages.
foreach(lang de ja)
  foreach(page de120.1 DE120_Norvane.1)
    set(out ${CMAKE_BINARY_DIR}/package-files/${lang}/${page}.gz)
    add_custom_command(OUTPUT ${out}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/package-files/${lang}
                       COMMAND ${GZIP_PROGRAM} -9nc ${DE120_DATA}/man/${lang}/${page} > ${out}
                       DEPENDS ${DE120_DATA}/man/${lang}/${page} VERBATIM)
    list(APPEND translated_pages ${out})
    install(FILES ${out} DESTINATION ${CMAKE_INSTALL_MANDIR}/${lang}/man1)
  endforeach()
endforeach()
add_custom_target(de120_translated_man_pages ALL DEPENDS ${translated_pages})
