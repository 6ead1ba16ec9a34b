# The Windows program in one folder: vimbrel.exe beside the DLLs it loads, its sound and the
# licences of what it ships; packed as a zip that runs where it is unpacked and as an installer.
install(TARGETS vimbrel RUNTIME DESTINATION .)
install(FILES ${CMAKE_BINARY_DIR}/bounce.wav DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
    $<TARGET_FILE:SDL2::SDL2> DESTINATION .)
# Qt looks for its plugins in folders beside the program.
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
# The compiler's own runtime, which the program and Qt link.
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}")
        message(FATAL_ERROR "The MinGW runtime ${dll} was not found")
    endif()
    install(FILES ${path} DESTINATION .)
endforeach()
cmake_path(GET Qt6_DIR PARENT_PATH qt_cmake_dir)
cmake_path(GET qt_cmake_dir PARENT_PATH qt_lib_dir)
cmake_path(GET qt_lib_dir PARENT_PATH VIMBREL_WINDOWS_PREFIX_DIR)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION licenses RENAME Vimbrel.txt)
install(DIRECTORY ${VIMBREL_WINDOWS_PREFIX_DIR}/licenses/ DESTINATION licenses)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows-notice.txt.in ${CMAKE_BINARY_DIR}/licenses/README.txt @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/licenses/README.txt DESTINATION licenses)
# Shipped stripped: CPack strips only our own program, so the DLLs are stripped here.
install(CODE "
    file(GLOB_RECURSE dlls \"\${CMAKE_INSTALL_PREFIX}/*.dll\")
    execute_process(COMMAND ${CMAKE_STRIP} --strip-unneeded \${dlls} COMMAND_ERROR_IS_FATAL ANY)")

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME Vimbrel)
set(CPACK_PACKAGE_VENDOR "The Vimbrel developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Drop a ball under any gravity and watch it bounce in 3D")
set(CPACK_PACKAGE_FILE_NAME vimbrel-${PROJECT_VERSION}-windows-x64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Vimbrel)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# The Start-menu entry "Vimbrel" starts vimbrel.exe in the install folder, which is then its
# working folder (NSIS gives a shortcut the folder files were last put in).
set(CPACK_PACKAGE_EXECUTABLES vimbrel Vimbrel)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME vimbrel.exe)
set(CPACK_NSIS_DISPLAY_NAME Vimbrel)
set(CPACK_NSIS_PACKAGE_NAME Vimbrel)
set(CPACK_NSIS_MUI_ICON ${CMAKE_BINARY_DIR}/vimbrel.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_BINARY_DIR}/vimbrel.ico)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# The last page's box starts the program.
set(CPACK_NSIS_MUI_FINISHPAGE_RUN vimbrel.exe)
# A 64-bit installer into the 64-bit Program Files: the program is 64-bit, and a 32-bit
# installer would need Wine's 32-bit half to be tested here.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# The installer speaks the program's languages: CMake's own template with its languages
# replaced by ours (English, then i18n/LINGUAS's; NSIS picks the one of the Windows display
# language, English for any other), its messages of its own too, translated in i18n/*.po.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
list(TRANSFORM VIMBREL_LANGUAGES PREPEND ${PROJECT_SOURCE_DIR}/i18n/ OUTPUT_VARIABLE installer_po)
list(TRANSFORM installer_po APPEND .po)
set(installer_languages ${CMAKE_BINARY_DIR}/windows-languages.nsh)
execute_process(COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/packaging/windows-languages.py
        ${installer_languages} ${PROJECT_SOURCE_DIR}/packaging/windows-installer.pot ${installer_po}
    RESULT_VARIABLE made ERROR_VARIABLE why)
if(NOT made EQUAL 0)
    message(FATAL_ERROR "The installer's languages: ${why}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${installer_po}
    ${PROJECT_SOURCE_DIR}/packaging/windows-installer.pot ${PROJECT_SOURCE_DIR}/packaging/windows-languages.py)
set(stock_template ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in)
file(READ ${stock_template} template)
function(vimbrel_template_edit from to)
    string(FIND "${template}" "${from}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${stock_template} has no ${from}: the installer's languages need a look")
    endif()
    string(REPLACE "${from}" "${to}" edited "${template}")
    set(template "${edited}" PARENT_SCOPE)
endfunction()
string(REGEX REPLACE "\n  !insertmacro MUI_LANGUAGE \"[A-Za-z]+\"[^\n]*" "" template "${template}")
vimbrel_template_edit("Languages\n"
    "Languages\n  !include \"${installer_languages}\"\n")
vimbrel_template_edit([=["@CPACK_NSIS_PACKAGE_NAME@ is already installed. $\n$\nDo you want to uninstall the old version before installing the new one?"]=]
    "$(VimbrelAlreadyInstalled)")
vimbrel_template_edit([=["Uninstall failed."]=] "$(VimbrelUninstallFailed)")
vimbrel_template_edit("@CPACK_NSIS_INSTALLER_MUI_FINISHPAGE_RUN_CODE@\n"
    "@CPACK_NSIS_INSTALLER_MUI_FINISHPAGE_RUN_CODE@\n!define MUI_FINISHPAGE_RUN_TEXT \"$(VimbrelStart)\"\n")
# No line names the installer's maker (CPack's own branding text is trimmed, which makensis
# does only on Windows).
vimbrel_template_edit("@CPACK_NSIS_BRANDING_TEXT_CODE@" [=[BrandingText " "]=])
# The uninstaller leaves no empty vendor key behind (the stock one removes only its own).
vimbrel_template_edit([=[  DeleteRegKey /ifempty SHCTX "Software\@CPACK_PACKAGE_VENDOR@\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@"
]=] [=[  DeleteRegKey /ifempty SHCTX "Software\@CPACK_PACKAGE_VENDOR@\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@"
  DeleteRegKey /ifempty SHCTX "Software\@CPACK_PACKAGE_VENDOR@"
]=])
file(WRITE ${CMAKE_BINARY_DIR}/nsis/NSIS.template.in "${template}")
set(CPACK_MODULE_PATH ${CMAKE_BINARY_DIR}/nsis)
include(CPack)
