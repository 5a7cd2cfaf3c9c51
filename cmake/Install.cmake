# Install rules and the Debian package. The layout matters to the program:
# bin/nutrova reads its pages from ../share/nutrova/ (see core/ProgramFolder.h),
# so the folders below are fixed, not taken from GNUInstallDirs.
set(NUTROVA_APP_ID org.nutrova.Nutrova)
set(NUTROVA_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)
set(NUTROVA_DOC_DIR share/doc/nutrova)

install(TARGETS nutrova RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/help/ DESTINATION share/nutrova/help
        PATTERN .keep EXCLUDE)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/flash/ DESTINATION share/nutrova/flash
        PATTERN .keep EXCLUDE)
install(FILES ${NUTROVA_PACKAGING}/${NUTROVA_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${NUTROVA_PACKAGING}/${NUTROVA_APP_ID}.svg
        DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${NUTROVA_PACKAGING}/${NUTROVA_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${NUTROVA_PACKAGING}/debian/copyright DESTINATION ${NUTROVA_DOC_DIR})

# The manual page and the changelog (of a native package) are installed
# compressed, as Debian expects (gzip -n: no time stamp, so the package builds
# the same each time).
find_program(NUTROVA_GZIP gzip)
if(NUTROVA_GZIP)
    set(NUTROVA_GZ_DIR ${CMAKE_BINARY_DIR}/packaging)
    set(NUTROVA_GZ_FILES)
    foreach(pair "nutrova.1|nutrova.1.gz" "debian/changelog|changelog.gz")
        string(REPLACE "|" ";" pair "${pair}")
        list(GET pair 0 source)
        list(GET pair 1 target)
        add_custom_command(OUTPUT ${NUTROVA_GZ_DIR}/${target}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${NUTROVA_GZ_DIR}
            COMMAND ${NUTROVA_GZIP} -9nc ${NUTROVA_PACKAGING}/${source} > ${NUTROVA_GZ_DIR}/${target}
            DEPENDS ${NUTROVA_PACKAGING}/${source} VERBATIM)
        list(APPEND NUTROVA_GZ_FILES ${NUTROVA_GZ_DIR}/${target})
    endforeach()
    add_custom_target(nutrova_packaging_files ALL DEPENDS ${NUTROVA_GZ_FILES})
    install(FILES ${NUTROVA_GZ_DIR}/nutrova.1.gz DESTINATION share/man/man1)
    install(FILES ${NUTROVA_GZ_DIR}/changelog.gz DESTINATION ${NUTROVA_DOC_DIR})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nutrova)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Nutrova developers")
set(CPACK_PACKAGE_CONTACT "Nutrova developers <maintainers@nutrova.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "personal diet, nutrition and fitness planner")
set(CPACK_PACKAGE_DESCRIPTION
    "Nutrova is a desktop program for personal health, diet and fitness planning.
Several people keep their own accounts on one computer. Each plans and logs
meals in three daily slots from a shared food dictionary, with a warning before
a daily limit is passed, keeps recipes, records weight, measurements and notes
per day, schedules exercises from an illustrated catalogue, gets reminders,
and uses BMI and target heart-rate calculators and food and exercise reports.
All data stays in one local file in the user's data folder.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://nutrova.org/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Plugins Qt loads at run time, which the binary's own links do not name: the
# SQLite driver, and the SVG image and icon plugins.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
