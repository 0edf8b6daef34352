# Desktop files and the Debian package (`cpack -G DEB` in the build folder,
# or scripts/package.sh).

# The manual pages (the program's and its extraction helper's) go in
# compressed, as Debian installs them.
find_program(TRAVILO_GZIP gzip)
set(_man_gzs)
foreach(_page travilo travilo-extract)
    set(_man_src ${CMAKE_SOURCE_DIR}/resources/${_page}.1)
    set(_man_gz ${CMAKE_BINARY_DIR}/${_page}.1.gz)
    if(TRAVILO_GZIP)
        add_custom_command(OUTPUT ${_man_gz}
            COMMAND ${TRAVILO_GZIP} -9nc ${_man_src} > ${_man_gz}
            DEPENDS ${_man_src}
            COMMENT "Compressing the manual page ${_page}.1")
        list(APPEND _man_gzs ${_man_gz})
        install(FILES ${_man_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    else()
        install(FILES ${_man_src} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    endif()
endforeach()
if(_man_gzs)
    add_custom_target(travilo_manpage ALL DEPENDS ${_man_gzs})
    # Building just the program (as scripts/run.sh does) still leaves
    # everything `cmake --install` needs.
    add_dependencies(travilo travilo_manpage)
endif()

# The manual once per shipped language, its short description translated.
set(_man_l10n ${CMAKE_BINARY_DIR}/man)
set(_man_l10n_pages)
foreach(_ts ${_ts_files})
    get_filename_component(_lang ${_ts} NAME_WE)
    string(REPLACE "travilo_" "" _lang ${_lang})
    list(APPEND _man_l10n_pages ${_man_l10n}/${_lang}/travilo.1)
endforeach()
add_custom_command(OUTPUT ${_man_l10n_pages}
    COMMAND travilo-l10n manual ${CMAKE_SOURCE_DIR}/resources/travilo.1 ${_man_l10n}
            ${CMAKE_BINARY_DIR}/translations
    DEPENDS travilo-l10n ${_qm_files} ${CMAKE_SOURCE_DIR}/resources/travilo.1
    COMMENT "Translating the manual's short description")
set(_man_l10n_gz)
foreach(_page ${_man_l10n_pages})
    get_filename_component(_dir ${_page} DIRECTORY)
    get_filename_component(_lang ${_dir} NAME)
    if(TRAVILO_GZIP)
        add_custom_command(OUTPUT ${_page}.gz
            COMMAND ${TRAVILO_GZIP} -9nc ${_page} > ${_page}.gz
            DEPENDS ${_page})
        list(APPEND _man_l10n_gz ${_page}.gz)
        install(FILES ${_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${_lang}/man1)
    else()
        list(APPEND _man_l10n_gz ${_page})
        install(FILES ${_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/${_lang}/man1)
    endif()
endforeach()
add_custom_target(travilo_manpages_l10n ALL DEPENDS ${_man_l10n_gz})
add_dependencies(travilo travilo_manpages_l10n)

install(FILES ${_metainfo_out}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Bash completion of the options and of `travilo --find`, where Debian's
# bash-completion loads it on demand (by the command's name).
install(FILES ${CMAKE_SOURCE_DIR}/resources/travilo.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME travilo)

# The package's documents as Debian keeps them: the machine-readable
# copyright file and the Debian changelog, compressed without a time stamp.
set(_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/travilo)
install(FILES ${CMAKE_SOURCE_DIR}/resources/debian/copyright DESTINATION ${_doc_dir})
set(_changelog_src ${CMAKE_SOURCE_DIR}/resources/debian/changelog)
set(_changelog_gz ${CMAKE_BINARY_DIR}/changelog.Debian.gz)
if(TRAVILO_GZIP)
    add_custom_command(OUTPUT ${_changelog_gz}
        COMMAND ${TRAVILO_GZIP} -9nc ${_changelog_src} > ${_changelog_gz}
        DEPENDS ${_changelog_src}
        COMMENT "Compressing the Debian changelog")
    add_custom_target(travilo_changelog ALL DEPENDS ${_changelog_gz})
    add_dependencies(travilo travilo_changelog)
    install(FILES ${_changelog_gz} DESTINATION ${_doc_dir})
else()
    install(FILES ${_changelog_src} DESTINATION ${_doc_dir} RENAME changelog.Debian)
endif()

# cpack installs through the "preinstall" target; without this it would build
# every test and benchmark first, though the package holds only the program.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME travilo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Travilo developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop file finder: name, size, date and content")
set(CPACK_PACKAGE_DESCRIPTION
    "Travilo finds files on a drive, a set of drives or in a folder tree by\n"
    "wildcard masks, size and date limits and a text inside the file, and lists\n"
    "them in a grid to sort, open, copy, view, drag out and export.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/travilo/travilo")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

# Under the project's own home, the one its AppStream id names; the same
# address signs the Debian changelog.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Travilo developers <maintainers@travilo.github.io>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Libraries come from the binary (dpkg-shlibdeps). Qt loads its window-system
# plugins and the SVG icon and image plugins at run time, which no linker
# record shows.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, xdg-utils, qt6-translations-l10n")

include(CPack)
