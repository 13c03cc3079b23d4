# The Windows programs' icon and version resources, their install rules (everything under bin/:
# the programs, the Qt DLLs and plugins they load, the compiler's runtime), and CPack's NSIS
# installer and portable zip: build-windows/DE120_Norvane-<version>-win64.exe and .zip
# (scripts/windows --package). Included by cmake/Windows.cmake, which knows what is built.

set(DE120_QT_MINGW ${QT6_INSTALL_PREFIX})
if(NOT DE120_QT_MINGW)
  get_filename_component(DE120_QT_MINGW "${Qt6_DIR}/../../.." ABSOLUTE)
endif()

# The icon, from the project's own PNGs (icoutils' icotool; the 256-pixel size kept as PNG).
find_program(ICOTOOL_PROGRAM icotool REQUIRED)
set(DE120_ICON ${CMAKE_BINARY_DIR}/windows/de120-norvane.ico)
set(icon_sizes 16 24 32 48 64 128)
set(icon_pngs)
foreach(size ${icon_sizes})
  list(APPEND icon_pngs ${PROJECT_SOURCE_DIR}/data/icons/org.de120.Norvane-${size}.png)
endforeach()
set(icon_big ${PROJECT_SOURCE_DIR}/data/icons/org.de120.Norvane-256.png)
add_custom_command(OUTPUT ${DE120_ICON}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/windows
                   COMMAND ${ICOTOOL_PROGRAM} -c -o ${DE120_ICON} ${icon_pngs} -r ${icon_big}
                   DEPENDS ${icon_pngs} ${icon_big} VERBATIM)
add_custom_target(de120_windows_icon DEPENDS ${DE120_ICON})

# The installer's pictures, from the same icon (netpbm), instead of NSIS's own.
set(DE120_INSTALLER_SIDE ${CMAKE_BINARY_DIR}/windows/installer-side.bmp)
set(DE120_INSTALLER_HEADER ${CMAKE_BINARY_DIR}/windows/installer-header.bmp)
set(pictures_script ${PROJECT_SOURCE_DIR}/cmake/windows/installer_pictures.sh)
set(icon_128 ${PROJECT_SOURCE_DIR}/data/icons/org.de120.Norvane-128.png)
set(icon_48 ${PROJECT_SOURCE_DIR}/data/icons/org.de120.Norvane-48.png)
add_custom_command(OUTPUT ${DE120_INSTALLER_SIDE} ${DE120_INSTALLER_HEADER}
                   COMMAND sh ${pictures_script} ${icon_128} ${icon_48} ${DE120_INSTALLER_SIDE}
                           ${DE120_INSTALLER_HEADER}
                   DEPENDS ${pictures_script} ${icon_128} ${icon_48} VERBATIM)
add_custom_target(de120_installer_pictures ALL DEPENDS ${DE120_INSTALLER_SIDE}
                                                       ${DE120_INSTALLER_HEADER})

# de120_windows_resources(TARGET LEVEL DESCRIPTION): the icon, the version resource and the
# application manifest on TARGET.exe: Windows 10 and 11 as the systems it was made for, per-monitor
# DPI awareness, long paths, and the execution LEVEL (asInvoker, or requireAdministrator).
function(de120_windows_resources target level description)
  set(DE120_RC_NAME ${target})
  set(DE120_RC_DESCRIPTION ${description})
  set(DE120_RC_ICON ${DE120_ICON})
  set(DE120_RC_LEVEL ${level})
  set(DE120_RC_MANIFEST ${CMAKE_BINARY_DIR}/windows/${target}.manifest)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/program.manifest.in ${DE120_RC_MANIFEST} @ONLY)
  set(rc ${CMAKE_BINARY_DIR}/windows/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/program.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${DE120_ICON};${DE120_RC_MANIFEST}")
  add_dependencies(${target} de120_windows_icon)
endfunction()

# The programs shipped, all in bin\ where the Qt plugins are found (platforms\, styles\), with
# the level each one runs at and what it is. Gantrel writes to the system folder.
set(DE120_WINDOWS_PROGRAMS
    "DE120_Norvane|asInvoker|DE120 Norvane, memory editor for the VR-120 receiver"
    "de120|asInvoker|de120, the DE120 Norvane command-line tool"
    "de120-print|asInvoker|de120-print, the page printer of de120 print"
    "de120-bandmap|asInvoker|de120-bandmap, the band map drawer of de120 bandmap"
    "Gantrel|requireAdministrator|Gantrel, the component installer")
set(shipped)
foreach(entry ${DE120_WINDOWS_PROGRAMS})
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 program)
  list(GET entry 1 level)
  list(GET entry 2 description)
  de120_windows_resources(${program} ${level} "${description}")
  if(program IN_LIST left_out)
    message(STATUS "Windows: ${program}.exe is not built yet, so it is not in the installer")
  else()
    list(APPEND shipped ${program})
  endif()
endforeach()
install(TARGETS ${shipped} RUNTIME DESTINATION bin)
# The window's printer module (Qt Print Support, loaded when printing is first used) beside it.
install(TARGETS de120_printer LIBRARY DESTINATION bin RUNTIME DESTINATION bin)

# What the programs load, named one by one: the Qt DLLs (de120 needs only Core; de120-print
# Core and Gui; the window and Gantrel Widgets; the window's printer module PrintSupport), the
# compiler's runtime, the Windows platform plugin and the native style. No image-format plugin: the
# programs read no image files (PNG is built into Qt Gui).
# Stripped copies (the ones in the Qt folder carry their debugging symbols).
set(DE120_WINDOWS_RUNTIME
    bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll bin/Qt6PrintSupport.dll bin/libstdc++-6.dll
    bin/libgcc_s_seh-1.dll bin/libwinpthread-1.dll plugins/platforms/qwindows.dll
    plugins/styles/qwindowsvistastyle.dll)
set(runtime_copies)
foreach(file ${DE120_WINDOWS_RUNTIME})
  string(REGEX REPLACE "^(bin|plugins)/" "" place ${file})
  set(copy ${CMAKE_BINARY_DIR}/windows/runtime/${place})
  get_filename_component(folder ${copy} DIRECTORY)
  add_custom_command(OUTPUT ${copy}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                     COMMAND ${CMAKE_STRIP} --strip-unneeded -o ${copy} ${DE120_QT_MINGW}/${file}
                     DEPENDS ${DE120_QT_MINGW}/${file} VERBATIM)
  list(APPEND runtime_copies ${copy})
  get_filename_component(subfolder ${place} DIRECTORY)
  install(FILES ${copy} DESTINATION bin/${subfolder})
endforeach()
add_custom_target(de120_windows_runtime ALL DEPENDS ${runtime_copies})

# Qt's own translations (the standard buttons, the key names, the file dialogs) for the languages
# the programs are translated into, from Debian's qt6-translations-l10n: bin\translations\,
# where the programs look first.
set(DE120_QT_TRANSLATIONS /usr/share/qt6/translations
    CACHE PATH "the folder of Qt's own translations (qtbase_LANG.qm)")
file(GLOB own_translations RELATIVE ${PROJECT_SOURCE_DIR}/translations
     ${PROJECT_SOURCE_DIR}/translations/de120_*.ts)
foreach(ts ${own_translations})
  string(REGEX REPLACE "^de120_(.*)\\.ts$" "\\1" lang ${ts})
  set(qm ${DE120_QT_TRANSLATIONS}/qtbase_${lang}.qm)
  if(NOT EXISTS ${qm})
    message(FATAL_ERROR "Windows: no ${qm} (scripts/windows installs qt6-translations-l10n)")
  endif()
  install(FILES ${qm} DESTINATION bin/translations)
endforeach()

# The user guide, every language of it, with its pictures: docs\ beside bin\, where Help > User
# Guide looks.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION docs FILES_MATCHING
        PATTERN "guide*.md" PATTERN "*.png" PATTERN "*.jpg" PATTERN "*.svg" PATTERN "*.gif")

# The licence in plain words (the installer's licence page shows it), and the texts of the
# licences of the parts made by others.
set(DE120_LICENCE ${PROJECT_SOURCE_DIR}/data/windows/licence.txt)
install(FILES ${DE120_LICENCE} DESTINATION .)
install(FILES /usr/share/common-licenses/LGPL-3 DESTINATION licences RENAME LGPL-3.txt)
install(FILES /usr/share/common-licenses/GPL-3 DESTINATION licences RENAME GPL-3.txt)

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME DE120_Norvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "DE120 Norvane developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "memory editor for the VR-120 wide-band receiver")
set(CPACK_PACKAGE_FILE_NAME DE120_Norvane-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "DE120 Norvane")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "DE120 Norvane")
set(CPACK_RESOURCE_FILE_LICENSE ${DE120_LICENCE})
set(CPACK_STRIP_FILES ON)
# The Start-menu entry (the programs are in bin/, as CPack's NSIS script expects), and the
# desktop icon when the options page's box is ticked (/DESKTOP=yes). Gantrel has none: it is for
# other programs that need its two components, which the user places beside it.
set(CPACK_PACKAGE_EXECUTABLES "DE120_Norvane;DE120 Norvane")
set(CPACK_CREATE_DESKTOP_LINKS DE120_Norvane)
set(CPACK_NSIS_PACKAGE_NAME "DE120 Norvane")
set(CPACK_NSIS_DISPLAY_NAME "DE120 Norvane")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_MUI_ICON ${DE120_ICON})
set(CPACK_NSIS_MUI_UNIICON ${DE120_ICON})
set(CPACK_NSIS_MUI_HEADERIMAGE ${DE120_INSTALLER_HEADER})
set(CPACK_NSIS_MUI_WELCOMEFINISHPAGE_BITMAP ${DE120_INSTALLER_SIDE})
set(CPACK_NSIS_MUI_UNWELCOMEFINISHPAGE_BITMAP ${DE120_INSTALLER_SIDE})
# The installer's manifest: per-monitor DPI (long paths, and the program's name and version where
# NSIS puts its own, in cmake/windows/NSIS.template.in).
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\\\DE120_Norvane.exe")
# The installer's options page offers to add bin\ (de120.exe) to PATH (off unless asked) and the
# desktop icon, in its own words (cmake/windows/NSIS.InstallOptions.ini.in).
set(CPACK_NSIS_MODIFY_PATH ON)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY bin)

# The .120 and .tk1 association with the program's icon. The uninstaller takes back only what
# is still ours: an extension another program has taken since keeps its new owner.
set(assoc_key "Software\\\\Classes")
set(progid "DE120Norvane.Image")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "
  WriteRegStr SHCTX '${assoc_key}\\\\${progid}' '' 'VR-120 memory image'
  WriteRegStr SHCTX '${assoc_key}\\\\${progid}\\\\DefaultIcon' '' '$INSTDIR\\\\bin\\\\DE120_Norvane.exe,0'
  WriteRegStr SHCTX '${assoc_key}\\\\${progid}\\\\shell\\\\open\\\\command' '' '\\\"$INSTDIR\\\\bin\\\\DE120_Norvane.exe\\\" \\\"%1\\\"'
  WriteRegStr SHCTX '${assoc_key}\\\\.120' '' '${progid}'
  WriteRegStr SHCTX '${assoc_key}\\\\.tk1' '' '${progid}'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "
  ReadRegStr $0 SHCTX '${assoc_key}\\\\.120' ''
  StrCmp $0 '${progid}' 0 +3
    DeleteRegValue SHCTX '${assoc_key}\\\\.120' ''
    DeleteRegKey /ifempty SHCTX '${assoc_key}\\\\.120'
  ReadRegStr $0 SHCTX '${assoc_key}\\\\.tk1' ''
  StrCmp $0 '${progid}' 0 +3
    DeleteRegValue SHCTX '${assoc_key}\\\\.tk1' ''
    DeleteRegKey /ifempty SHCTX '${assoc_key}\\\\.tk1'
  DeleteRegKey SHCTX '${assoc_key}\\\\${progid}'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
")

# CPack's NSIS script with the 64-bit stub (cmake/windows/NSIS.template.in).
list(PREPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake/windows)
include(CPack)
